// Erscheinung: how a body appears on one day: magnitude, apparent diameter, elongation from the
// Sun, illuminated fraction and distance, from the geometry of its Ansicht.
#pragma once

#include "ephem/ansicht.h"

namespace velmora::ephem {

struct Erscheinung {
  double Helligkeit = 0;   // visual magnitude
  double Durchmesser = 0;  // arcseconds, equatorial; the Moon's seen from the Earth's centre
  double Elongation = 0;   // degrees, + east of the Sun (evening sky), − west
  double Beleuchtet = 0;   // illuminated fraction of the disc, 0..1
  double Abstand = 0;      // from the Earth's centre, AU
};

// The phase angle of a body, degrees: Sun–body–Earth.
double Phasenwinkel(const Ansicht& koerper);

// The elongation of the apparent place `koerper` from the Sun's apparent place `sonne` (both on
// the true equator and equinox of date, any length), degrees: + east of the Sun (a greater
// ecliptic longitude), − west; `schiefe` the true obliquity of date, radians.
double ElongationVon(const Vektor& sonne, const Vektor& koerper, double schiefe);

// The values that follow from the geometry alone: elongation, illuminated fraction (from the
// phase angle) and distance; magnitude and diameter stay 0. `sonne` and `schiefe` as below.
Erscheinung GeometrischeErscheinung(const Ansicht& koerper, const Ansicht& sonne, double schiefe);

// `sonne` is the Sun's Ansicht at the same moment; `schiefe` the true obliquity of date.
// Magnitudes: the formulas of the Astronomical Almanac (Meeus ch. 41, as in libnova) with
// Saturn's rings; the Moon's from its phase angle (Allen). Diameters: Meeus ch. 55 for Mercury
// to Saturn, the IAU radii for Uranus, Neptune and Pluto.
Erscheinung ErscheinungVon(Koerper k, const Ansicht& koerper, const Ansicht& sonne, double schiefe);

}  // namespace velmora::ephem
