// The rules for an observing site, in one place for the site dialog, the settings file,
// velmora-ephem's options and the generator: which heights and names a year file can hold.
// Latitude and longitude are read by sky/winkel.h, numbers by sky/zahl.h, the Red Spot's setting
// by sky/grs_angabe.h. Each caller words the refusal for where the value came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ephem/horizont.h"
#include "platform/fehler.h"

namespace velmora::ephem {

// Height above the sea in metres.
inline constexpr double kHoeheMin = -500;
inline constexpr double kHoeheMax = 9000;
bool HoeheGueltig(double meter);

// The first character of `name` (UTF-8) that the year file's code, Windows-1252, cannot hold (a
// control character or bytes that are not UTF-8 included); none when the whole name can be written.
std::optional<std::string> FremdesZeichen(std::string_view name);

// As the site dialog and the settings file take them: a name, not empty (blanks around it are
// dropped), and a height as a number with point or comma.
Ergebnis<std::string> OrtsnameLesen(std::string_view text);
Ergebnis<double> HoeheLesen(std::string_view text);

// A whole site as the generator takes it, latitude and longitude within their ranges.
Ergebnis<> StandortPruefen(const Standort& ort);

}  // namespace velmora::ephem
