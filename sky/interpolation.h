// Linear interpolation between two table rows, for values and for clock times (the latter the
// short way through midnight, so a curve crossing midnight does not sweep through the day).
// Inline: every point of every curve goes through here.
#pragma once

#include <cmath>

namespace velmora {

namespace detail {
// The guard of both interpolations: true with w set to w1 when x is within 0.01 of d1, to w2
// near d2, to w1 when d1 and d2 coincide.
inline bool Waechter(double x, double d1, double d2, double w1, double w2, double& w) {
  if (std::fabs(x - d1) < 0.01) return w = w1, true;
  if (std::fabs(x - d2) < 0.01) return w = w2, true;
  if (std::fabs(d2 - d1) < 0.01) return w = w1, true;
  return false;
}
}  // namespace detail

// Value at date x between rows at dates d1 (value w1) and d2 (value w2); extrapolates outside.
// Returns w1 when x is within 0.01 of d1, w2 near d2, w1 when d1 and d2 coincide.
inline double Interpoliere(double x, double d1, double d2, double w1, double w2) {
  if (double w; detail::Waechter(x, d1, d2, w1, w2, w)) return w;
  const double f = (x - d1) / (d2 - d1);
  return f * w2 + (1 - f) * w1;
}

// The same for clock times in hours; the result lies in [0, 24) except on the three guard paths,
// which return w1 or w2 unchanged. Of a morning time after 04:00 and an afternoon time before
// 20:00, the afternoon time is raised by 24 h so the line runs through noon.
inline double InterpoliereZeit(double x, double d1, double d2, double w1, double w2) {
  if (double w; detail::Waechter(x, d1, d2, w1, w2, w)) return w;
  const double f = (x - d1) / (d2 - d1);
  if (w1 > 12) w1 -= 24;
  if (w2 > 12) w2 -= 24;
  if (w1 > 4 && w2 < -4)
    w2 += 24;
  else if (w1 < -4 && w2 > 4)
    w1 += 24;
  double r = f * w2 + (1 - f) * w1;
  if (r >= 24) r -= 24;
  if (r < 0) r += 24;
  return r;
}

}  // namespace velmora
