/*
 * Interpolates between two dated rows; both functions ask Waechter first, so the division is
 * reached only with dates at least 0.01 apart.
 */
#include "sky/interpolation.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {
std::optional<double> Waechter(double x, double d1, double d2, double w1, double w2) {
  if (std::fabs(x - d1) < 0.01) return w1;
  if (std::fabs(x - d2) < 0.01) return w2;
  if (std::fabs(d2 - d1) < 0.01) return w1;
  return std::nullopt;
}
}  // namespace

double Interpoliere(double x, double d1, double d2, double w1, double w2) {
  if (auto w = Waechter(x, d1, d2, w1, w2)) return *w;
  const double f = (x - d1) / (d2 - d1);
  return f * w2 + (1 - f) * w1;
}

double InterpoliereZeit(double x, double d1, double d2, double w1, double w2) {
  if (auto w = Waechter(x, d1, d2, w1, w2)) return *w;
  const double f = (x - d1) / (d2 - d1);
  // Hours after noon count back from midnight: 23 and 1 become −1 and 1, halfway 0 instead of 12.
  if (w1 > 12) w1 -= 24;
  if (w2 > 12) w2 -= 24;
  // 5 and 19 have become 5 and −5; raising the latter gives halfway 12, not 0.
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
