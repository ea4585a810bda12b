// The bright stars near the ecliptic that the Moon passes and covers: their J2000 places
// (Hipparcos, ICRS) with proper motion, and their apparent places of date.
#pragma once

#include <array>

#include "ephem/himmel.h"

namespace velmora::ephem {

enum class Stern { Aldebaran, Regulus, Spica, Antares, Alkyone };
inline constexpr std::array<Stern, 5> kSterne = {Stern::Aldebaran, Stern::Regulus, Stern::Spica,
                                                 Stern::Antares, Stern::Alkyone};

// The name in the events: "Aldebaran", …, "Plejaden" for Alkyone, the cluster's brightest star.
const char* Name(Stern s);

// Unit vector of the apparent place at the moment (JD UT): proper motion, aberration, precession
// and nutation; on the true equator and equinox of date, like Himmel::Ort.
Vektor ScheinbarerOrt(const Himmel& himmel, Stern s, double jdUt);

}  // namespace velmora::ephem
