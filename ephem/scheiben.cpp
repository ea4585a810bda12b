#include "ephem/scheiben.h"

#include <algorithm>

namespace velmora::ephem {

double BedeckterAnteil(double a, double b, double c) {
  if (c >= a + b) return 0;
  if (c <= std::fabs(a - b)) return b >= a ? 1 : (b * b) / (a * a);
  // The lens is two circular segments, cut off by the chord through the circles' crossings.
  const double alpha = std::acos(std::clamp((c * c + a * a - b * b) / (2 * c * a), -1.0, 1.0));
  const double beta = std::acos(std::clamp((c * c + b * b - a * a) / (2 * c * b), -1.0, 1.0));
  const double linse = a * a * (alpha - std::sin(2 * alpha) / 2) +
                       b * b * (beta - std::sin(2 * beta) / 2);
  return linse / (kPi * a * a);
}

}  // namespace velmora::ephem
