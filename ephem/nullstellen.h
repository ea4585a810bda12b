// The event finder: the moments at which a function of time crosses zero. The caller states how
// fast the function can change at most (its value per day); the search then steps as far as the
// function cannot reach zero in between, at least `kMindestschritt`, and refines every change of
// sign by bisection. No crossing is missed unless it lies within a minute of the next one (a body
// that grazes the horizon for less than that).
#pragma once

#include <cmath>
#include <vector>

namespace velmora::ephem {

struct Nulldurchgang {
  double T = 0;           // moment of the crossing
  bool Steigend = false;  // the function goes from negative to positive
};

inline constexpr double kMindestschritt = 1.0 / 1440;  // one minute, in days
inline constexpr double kGenauigkeitTage = 1e-6;       // 0.09 s

template <class F>
std::vector<Nulldurchgang> Nulldurchgaenge(F f, double von, double bis, double hoechsteAenderung) {
  std::vector<Nulldurchgang> ergebnis;
  double a = von;
  double fa = f(a);
  while (a < bis) {
    const double schritt = std::fmax(std::fabs(fa) / hoechsteAenderung, kMindestschritt);
    const double b = std::fmin(a + schritt, bis);
    const double fb = f(b);
    if ((fa < 0) != (fb < 0)) {
      double links = a, rechts = b;
      while (rechts - links > kGenauigkeitTage) {
        const double mitte = (links + rechts) / 2;
        if ((f(mitte) < 0) == (fa < 0))
          links = mitte;
        else
          rechts = mitte;
      }
      ergebnis.push_back({(links + rechts) / 2, fa < 0});
    }
    a = b;
    fa = fb;
  }
  return ergebnis;
}

}  // namespace velmora::ephem
