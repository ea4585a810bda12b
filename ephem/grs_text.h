// The Great Red Spot setting as people write it: LAENGE@JJJJ-MM-TT[+DRIFT], e.g. 26@2022-11-01+2.0.
#pragma once

#include <string_view>

#include "ephem/jupiter.h"
#include "platform/fehler.h"

namespace velmora::ephem {

// The Great Red Spot unless the user says otherwise: System II longitude 26° on 1 November 2022
// (JUPOS) drifting 2.0° a month. Observers should give a current value.
inline constexpr const char* kGrsVorgabe = "26@2022-11-01+2.0";
// The largest drift taken, in degrees a month either way.
inline constexpr double kGrsDriftGrenze = 10.0;

// Longitude 0..360, a real calendar date and a drift of at most kGrsDriftGrenze with its sign
// (none: the spot stays put); anything else is refused with a German text.
Ergebnis<GrsAngabe> GrsLesen(std::string_view text);

}  // namespace velmora::ephem
