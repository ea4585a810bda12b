// The searches the Himmelsjahr's parts share: geocentric apparent ecliptic longitudes of date,
// the moments at which an angle passes a target, and the moments at which a value turns.
#pragma once

#include <cmath>
#include <vector>

#include "ephem/nullstellen.h"
#include "ephem/rahmen.h"
#include "ephem/zeit.h"
#include "sky/sternzeit.h"

namespace velmora::ephem {

// A place on the true equator and equinox of date → the ecliptic of date (longitude from the
// true equinox), turned by the true obliquity: the mean one plus the nutation in obliquity from
// its four main terms (Meeus ch. 22, good to 0.1″).
inline Vektor EkliptikDesDatums(const Vektor& aequatorDesDatums, double jdUt) {
  const double tt = TtVon(jdUt);
  const double t = (tt - kJ2000) / 36525;
  const double omega = (125.04452 - 1934.136261 * t) * kGrad;
  const double l = (280.4665 + 36000.7698 * t) * kGrad;
  const double ls = (218.3165 + 481267.8813 * t) * kGrad;
  const double deps = 9.20 * std::cos(omega) + 0.57 * std::cos(2 * l) + 0.10 * std::cos(2 * ls) -
                      0.09 * std::cos(2 * omega);  // arcseconds
  return DrehungX(MittlereSchiefe(tt) + deps * kBogensekunde) * aequatorDesDatums;
}

// An angle in radians brought into −π..π.
inline double Gewickelt(double winkel) { return std::remainder(winkel, 2 * kPi); }

// The moments in [von, bis] at which the angle `winkel(t)` (radians, any turn) passes zero,
// with the direction; `hoechsteAenderung` bounds its rate (radians a day). The jump of the
// wrapped angle at ±π is no passage.
template <class F>
std::vector<Nulldurchgang> Winkeldurchgaenge(F winkel, double von, double bis,
                                             double hoechsteAenderung) {
  const auto f = [&](double t) { return Gewickelt(winkel(t)); };
  std::vector<Nulldurchgang> ergebnis;
  for (const Nulldurchgang& n : Nulldurchgaenge(f, von, bis, hoechsteAenderung))
    if (std::fabs(f(n.T)) < 1) ergebnis.push_back(n);
  return ergebnis;
}

struct Extremstelle {
  double T = 0;
  bool Maximum = false;
};

// The moments in [von, bis] at which `wert(t)` has a maximum or minimum, found as the changes of
// sign of its slope sampled every `schritt` days (shorter than half the shortest swing) and
// refined to 0.1 s by bisection of the slope.
template <class F>
std::vector<Extremstelle> Extremstellen(F wert, double von, double bis, double schritt) {
  constexpr double h = 1e-3;  // days, the slope's half-interval
  const auto steigung = [&](double t) { return wert(t + h) - wert(t - h); };
  std::vector<Extremstelle> ergebnis;
  double a = von, sa = steigung(a);
  while (a < bis) {
    const double b = std::fmin(a + schritt, bis);
    const double sb = steigung(b);
    if ((sa > 0) != (sb > 0)) {
      double links = a, rechts = b;
      while (rechts - links > kGenauigkeitTage) {
        const double mitte = (links + rechts) / 2;
        if ((steigung(mitte) > 0) == (sa > 0))
          links = mitte;
        else
          rechts = mitte;
      }
      ergebnis.push_back({(links + rechts) / 2, sa > 0});
    }
    a = b;
    sa = sb;
  }
  return ergebnis;
}

}  // namespace velmora::ephem
