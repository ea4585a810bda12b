// Numbers as text: as the year file's settings line writes them, and as the user reads them.
#pragma once

#include <string>

namespace velmora::ephem {

// The shortest text that reads back as the same number.
std::string Kurz(double wert);

// With `stellen` decimals and a decimal comma: "1,2".
std::string MitKomma(double wert, int stellen);

}  // namespace velmora::ephem
