// A comet or minor planet from its orbital elements: where the two-body orbit puts it (libnova's
// elliptic, parabolic and hyperbolic motion), how bright it is by the law of its kind, and its
// days at a site, found with the planets' horizon, corrections and event finder.
#pragma once

#include <vector>

#include "ephem/jahresrechnung.h"
#include "sky/bahnelemente.h"

namespace velmora::ephem {

// Heliocentric position on the J2000 ecliptic, AU, at the TT moment `jdTt`.
Vektor Bahnort(const Bahnelemente& b, double jdTt);

// Visual magnitude at the distances r from the Sun and d from the Earth (AU) and the phase angle
// in degrees: a comet m = H + 5 log d + 2.5 G log r; a minor planet by the H, G system (Bowell et
// al. 1989, Meeus 33.14).
double Helligkeit(const Bahnelemente& b, double r, double d, double phasenwinkel);

// The body and the Sun as the Earth's centre sees them at the UT moment `jdUt`, the Earth taken
// from `erdbahn` (an Erdbahn valid a week around it), and the true obliquity of date.
struct Kleinkoerperansicht {
  Ansicht Koerper, Sonne;
  double Schiefe = 0;
};
Kleinkoerperansicht KleinkoerperSehen(const Bahnelemente& b, const Stuetztabelle& erdbahn,
                                      double jdUt);

// One row a day of `tage` at `ort`, as the year file has them for a planet: rise, transit and
// set (the centre at the horizon with refraction, MEZ minutes) and at 0:00 MEZ the magnitude,
// elongation, illuminated fraction and distance; no diameter (0). The place is light-time
// corrected, aberrated, precessed and nutated to the true equator of date like a planet's.
std::vector<Tageszeile> KleinkoerperTage(const Bahnelemente& b, const Standort& ort,
                                         const Tagesfolge& tage);

// The perihelion passages (JD, TT) in [vonTt, bisTt]: one a period on an ellipse, the one on a
// parabola or hyperbola.
std::vector<double> Periheldurchgaenge(const Bahnelemente& b, double vonTt, double bisTt);

}  // namespace velmora::ephem
