// The year file as it is written: header, the twelve sections with their column titles and one
// blank line after each, Windows-1252 bytes with CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "ephem/jahresrechnung.h"

namespace velmora::ephem {

// Line 3, e.g. "Berlin (52°31' N, 13°24' O, 34 m)"; `name1252` already in Windows-1252, may be
// empty.
std::string Ortszeile(const Standort& ort, std::string_view name1252);

// The whole file. `einstellungen` becomes line 2, `ortszeile` line 3.
std::string Jahresdateitext(const Jahresdaten& daten, std::string_view einstellungen,
                            std::string_view ortszeile);

}  // namespace velmora::ephem
