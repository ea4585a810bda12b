/*
 * Turns horizon points into an edge altitude for any azimuth. The constructor sorts the points and
 * indexes them by whole degree; HoeheBei starts from that index and interpolates between the two
 * neighbours.
 */
#include "sky/horizontprofil.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
double Normiert(double azimut) {
  // fmod keeps the sign, so −10 needs the 360 added; a tiny negative value can round to exactly
  // 360, which ab_ still covers.
  const double a = std::fmod(azimut, 360.0);
  return a < 0 ? a + 360 : a;
}
}  // namespace

Horizontprofil::Horizontprofil(std::vector<Horizontpunkt> punkte) : punkte_(std::move(punkte)) {
  for (Horizontpunkt& p : punkte_) p.Azimut = Normiert(p.Azimut);
  // Stable, so among equal azimuths the last one given holds at that azimuth itself.
  std::stable_sort(punkte_.begin(), punkte_.end(),
                   [](const Horizontpunkt& a, const Horizontpunkt& b) { return a.Azimut < b.Azimut; });
  int k = 0;
  for (int grad = 0; grad <= 360; ++grad) {
    while (k < static_cast<int>(punkte_.size()) && punkte_[static_cast<std::size_t>(k)].Azimut < grad) ++k;
    // k carries on from degree to degree, since the points ascend.
    ab_[static_cast<std::size_t>(grad)] = k;
  }
}

double Horizontprofil::HoeheBei(double azimut) const {
  if (punkte_.empty()) return -90;
  const double a = Normiert(azimut);
  const auto n = static_cast<int>(punkte_.size());
  // The first point after `a`: the segment ends there and begins at the one before it, both
  // taken round the circle.
  int k = ab_[static_cast<std::size_t>(a)];
  while (k < n && punkte_[static_cast<std::size_t>(k)].Azimut <= a) ++k;
  const Horizontpunkt& bis = punkte_[static_cast<std::size_t>(k % n)];
  const Horizontpunkt& von = punkte_[static_cast<std::size_t>((k + n - 1) % n)];
  double spanne = bis.Azimut - von.Azimut;
  double weg = a - von.Azimut;
  // With points at 350 and 10, azimuth 5 gives k = 0, spanne −340 + 360 = 20 and weg −345 + 360 =
  // 15.
  if (k == 0 || k == n) {  // across north (a single point: all the way round)
    spanne += 360;
    if (weg < 0) weg += 360;
  }
  return von.Hoehe + (bis.Hoehe - von.Hoehe) * weg / spanne;
}

bool Horizontprofil::operator==(const Horizontprofil& b) const {
  return std::equal(punkte_.begin(), punkte_.end(), b.punkte_.begin(), b.punkte_.end(),
                    [](const Horizontpunkt& x, const Horizontpunkt& y) {
                      return x.Azimut == y.Azimut && x.Hoehe == y.Hoehe;
                    });
}

}  // namespace velmora
