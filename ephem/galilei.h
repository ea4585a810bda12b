// Positions of Jupiter's four great satellites relative to the planet, by the L1.2 theory of
// Lainey, Duriez and Vienne (2006): series for the orbital elements, then Kepler's equation.
#pragma once

#include <cstddef>

#include "ephem/vektor.h"

namespace velmora::ephem {

// One satellite on the sky of an observer, in Jupiter's equatorial radii: X along Jupiter's
// equator (positive west), Y toward its north pole, Z negative when the satellite is nearer to
// the observer than Jupiter.
struct Satellitenort {
  double X = 0, Y = 0, Z = 0;
};

// Satellite k (0 Io, 1 Europa, 2 Ganymede, 3 Callisto) seen from an observer at `jdTt` that
// sees Jupiter in the direction and at the distance of `zuJupiter` (J2000 ecliptic, AU; the
// planet where it was when the light left it). The satellite is taken where it was when its
// own light left it. Seen from the Sun, a satellite "in front of" the disc casts its shadow on
// it and one "behind" it is eclipsed.
Satellitenort OrtDesSatelliten(std::size_t k, double jdTt, const Vektor& zuJupiter);

// Jupiter's radii at the 1 bar level, from the IAU Working Group on Cartographic Coordinates and
// Rotational Elements, report 2015 (Archinal et al., Celest. Mech. Dyn. Astr. 130:22, 2018).
inline constexpr double kJupiterAequatorradiusKm = 71492;
inline constexpr double kJupiterPolradiusKm = 66854;

// Squared distance from the centre of Jupiter's flattened disc (the polar over the equatorial
// radius, 0.9351, as high as wide; the few degrees that Jupiter's pole leans toward or away
// from us change that by less than 0.001) in units of its limb: below 1 while the satellite
// stands on the disc.
inline double ScheibenAbstand(const Satellitenort& s) {
  const double y = kJupiterAequatorradiusKm / kJupiterPolradiusKm * s.Y;
  return s.X * s.X + y * y;
}

}  // namespace velmora::ephem
