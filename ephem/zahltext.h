// Numbers as the user types them (command line, settings) and as the year file's settings line
// writes them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::ephem {

// A decimal number, optionally signed, and nothing else; nothing for any other text.
std::optional<double> ZahlVon(std::string_view text);

// The same, and nothing outside [min, max].
std::optional<double> ZahlIn(std::string_view text, double min, double max);

// The shortest text that reads back as the same number.
std::string Kurz(double wert);

}  // namespace velmora::ephem
