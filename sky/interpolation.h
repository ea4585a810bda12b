// Linear interpolation between two table rows, for values and for clock times (the latter the
// short way through midnight, so a curve crossing midnight does not sweep through the day).
// Inline: every point of every curve goes through here.
#pragma once

#include <cmath>

namespace velmora {

// Where date x stands between rows at dates d1 and d2. Within 0.01 of d1, or with d1 and d2
// coinciding, the first row's value counts as it is; within 0.01 of d2 the second's; otherwise
// the fraction f = (x − d1) / (d2 − d1) weighs them (and extrapolates outside). The same for
// every column of a row pair, so a caller interpolating several columns computes it once.
struct Anteil {
  enum class Art { Erster, Zweiter, Dazwischen } art;
  double f;
};

inline Anteil AnteilZwischen(double x, double d1, double d2) {
  if (std::fabs(x - d1) < 0.01) return {Anteil::Art::Erster, 0};
  if (std::fabs(x - d2) < 0.01) return {Anteil::Art::Zweiter, 0};
  if (std::fabs(d2 - d1) < 0.01) return {Anteil::Art::Erster, 0};
  return {Anteil::Art::Dazwischen, (x - d1) / (d2 - d1)};
}

// Value between w1 and w2 at `a`.
inline double Interpoliere(const Anteil& a, double w1, double w2) {
  if (a.art != Anteil::Art::Dazwischen) return a.art == Anteil::Art::Erster ? w1 : w2;
  return a.f * w2 + (1 - a.f) * w1;
}

// The same for clock times in hours; the result lies in [0, 24) except where a row's value
// counts as it is. Of a morning time after 04:00 and an afternoon time before 20:00, the
// afternoon time is raised by 24 h so the line runs through noon.
inline double InterpoliereZeit(const Anteil& a, double w1, double w2) {
  if (a.art != Anteil::Art::Dazwischen) return a.art == Anteil::Art::Erster ? w1 : w2;
  if (w1 > 12) w1 -= 24;
  if (w2 > 12) w2 -= 24;
  if (w1 > 4 && w2 < -4)
    w2 += 24;
  else if (w1 < -4 && w2 > 4)
    w1 += 24;
  double r = a.f * w2 + (1 - a.f) * w1;
  if (r >= 24) r -= 24;
  if (r < 0) r += 24;
  return r;
}

// Value at date x between rows at dates d1 (value w1) and d2 (value w2), as above.
inline double Interpoliere(double x, double d1, double d2, double w1, double w2) {
  return Interpoliere(AnteilZwischen(x, d1, d2), w1, w2);
}
inline double InterpoliereZeit(double x, double d1, double d2, double w1, double w2) {
  return InterpoliereZeit(AnteilZwischen(x, d1, d2), w1, w2);
}

}  // namespace velmora
