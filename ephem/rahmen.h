// Coordinate frames. The libnova theories give positions on the ecliptic and equinox of J2000;
// rising, setting and the sky clock need the true equator and equinox of date.
#pragma once

#include "ephem/vektor.h"

namespace velmora::ephem {

// Mean obliquity of the ecliptic at TT (IAU 1980, Meeus 22.2), radians.
double MittlereSchiefe(double jdTt);

// J2000 ecliptic → J2000 equator.
Matrix EkliptikZuAequator2000();

// J2000 equator → J2000 ecliptic.
Matrix AequatorZuEkliptik2000();

// J2000 equator → mean equator and equinox of date (IAU 1976 precession, Lieske).
Matrix Praezession(double jdTt);

// The rotation from the J2000 ecliptic to the true equator and equinox of date (precession and
// nutation, the latter from libnova) and the true obliquity of date in radians.
struct Rahmen {
  Matrix ZuWahremAequator;
  double WahreSchiefe = 0;
};
Rahmen RahmenZu(double jdTt);

}  // namespace velmora::ephem
