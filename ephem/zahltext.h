// Numbers as the year file's settings line writes them.
#pragma once

#include <string>

namespace velmora::ephem {

// The shortest text that reads back as the same number.
std::string Kurz(double wert);

}  // namespace velmora::ephem
