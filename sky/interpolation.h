// Linear interpolation between two table rows, for values and for clock times (the latter the
// short way through midnight, so a curve crossing midnight does not sweep through the day).
#pragma once

namespace velmora {

// Value at date x between rows at dates d1 (value w1) and d2 (value w2); extrapolates outside.
// Returns w1 when x is within 0.01 of d1, w2 near d2, w1 when d1 and d2 coincide.
double Interpoliere(double x, double d1, double d2, double w1, double w2);

// The same for clock times in hours; the result lies in [0, 24) except on the three guard paths,
// which return w1 or w2 unchanged. Of a morning time after 04:00 and an afternoon time before
// 20:00, the afternoon time is raised by 24 h so the line runs through noon.
double InterpoliereZeit(double x, double d1, double d2, double w1, double w2);

}  // namespace velmora
