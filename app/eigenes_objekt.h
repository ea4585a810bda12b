// An own object taken from the catalogue (OBJEKTE.TXT): its entry found by name, its
// coordinates read from the entry's lines, and the site they are charted for, read from the
// year file's location line.
#pragma once

#include <filesystem>
#include <string_view>

#include "import/katalog.h"
#include "platform/fehler.h"
#include "sky/fixstern.h"

namespace velmora {

inline constexpr const char* kKatalogDatei = "OBJEKTE.TXT";

// The entry named exactly `name` in the catalogue `datei`; a Fehler naming the file when it
// cannot be read or does not hold the name.
Ergebnis<KatalogEintrag> KatalogEintragSuchen(const std::filesystem::path& datei, std::string_view name);

// The coordinates of an entry: right ascension "HH MM SS" (hours, minutes, seconds) and
// declination "+DD MM SS" (degrees, arcminutes, arcseconds), the last parts optional and
// decimal, separated by blanks or colons.
Ergebnis<Sternort> SternortLesen(const KatalogEintrag& eintrag);

// The site in the year file's location line "Name (52°31' N, 13°24' O, 34 m)".
Ergebnis<Beobachtungsort> BeobachtungsortLesen(std::string_view ortszeile);

}  // namespace velmora
