// Jupiter's rotation as seen from the Earth: the System II longitude of the central meridian
// (Meeus, Astronomical Algorithms, ch. 43) and the central transits of the Great Red Spot.
#pragma once

#include <vector>

#include "ephem/bahnen.h"
#include "ephem/grs_laenge.h"

namespace velmora::ephem {

// System II longitude of the central meridian seen from the Earth's centre, with light-time
// and phase correction, degrees 0..360.
double ZentralmeridianII(const Bahnen& bahnen, double jdTt);

// All central transits of the spot in [vonUt, bisUt], whether or not Jupiter is up.
std::vector<double> GrsDurchgaenge(const Bahnen& bahnen, const GrsAngabe& grs, double vonUt,
                                   double bisUt);

}  // namespace velmora::ephem
