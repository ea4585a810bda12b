// The Earth's turn and the horizon, shared by every table of rise and set (the generator's and
// the own object's): mean sidereal time and the standard altitude of a point at rise and set.
#pragma once

namespace velmora {

inline constexpr double kJ2000 = 2451545.0;  // JD of 1 January 2000, 12:00

// Standard altitude, degrees, at which a point (a star, a planet's centre) rises or sets:
// refraction lifts it by 34′ at the horizon.
inline constexpr double kRefraktionGrad = -34.0 / 60;

// Greenwich mean sidereal time in degrees at the moment jdUt (JD, UT), not reduced to 0..360:
// IAU 1982 (Meeus, Astronomical Algorithms, 12.4), good to a fraction of a second this century.
// Inline: the generator evaluates it in every step of its root searches.
inline double MittlereSternzeitGrad(double jdUt) {
  const double d = jdUt - kJ2000;
  const double t = d / 36525;
  return 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000);
}

}  // namespace velmora
