// Where the Great Red Spot stands by a setting (sky/grs_angabe.h): its System II longitude at
// any moment. Needs no ephemeris, so that the window's read-out can name the longitude a year
// file was made with.
#pragma once

#include "sky/grs_angabe.h"

namespace velmora::ephem {

// JD (UT) of 0:00 UT on the setting's day, the epoch of its drift.
double GrsEpocheUt(const GrsAngabe& grs);
// The spot's System II longitude at jdUt by the setting's drift (not brought into 0..360).
double GrsLaenge(const GrsAngabe& grs, double jdUt);

}  // namespace velmora::ephem
