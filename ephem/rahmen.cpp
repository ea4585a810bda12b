#include "ephem/rahmen.h"

#include <libnova/nutation.h>

#include <cmath>
#include <mutex>

#include "sky/sternzeit.h"

namespace velmora::ephem {

namespace {
constexpr double kSchiefeJ2000 = 84381.448 * kBogensekunde;
}  // namespace

double MittlereSchiefe(double jdTt) {
  const double t = (jdTt - kJ2000) / 36525;
  return kSchiefeJ2000 + t * (-46.8150 + t * (-0.00059 + t * 0.001813)) * kBogensekunde;
}

Matrix EkliptikZuAequator2000() { return DrehungX(-kSchiefeJ2000); }
Matrix AequatorZuEkliptik2000() { return DrehungX(kSchiefeJ2000); }

Matrix Praezession(double jdTt) {
  const double t = (jdTt - kJ2000) / 36525;
  const double zeta = t * (2306.2181 + t * (0.30188 + t * 0.017998)) * kBogensekunde;
  const double z = t * (2306.2181 + t * (1.09468 + t * 0.018203)) * kBogensekunde;
  const double theta = t * (2004.3109 + t * (-0.42665 - t * 0.041833)) * kBogensekunde;
  return DrehungZ(-z) * DrehungY(theta) * DrehungZ(-zeta);
}

namespace {
// libnova's nutation keeps its last result in static variables, unguarded, and hands it out again
// for any moment within 0.1 day of the one it was computed for. Calls are taken one at a time,
// and a call near but not at the last moment first moves that result away, so that the value
// depends on the moment alone and not on which thread asked before.
class Nutationsquelle {
 public:
  ln_nutation Zu(double jdTt) {
    const std::lock_guard sperre(sperre_);
    ln_nutation n;
    if (jdTt != letzte_ && std::fabs(jdTt - letzte_) <= kZwischenspeicherTage)
      ln_get_nutation(jdTt + 1, &n);
    ln_get_nutation(jdTt, &n);  // degrees
    letzte_ = jdTt;
    return n;
  }

 private:
  static constexpr double kZwischenspeicherTage = 0.1;  // LN_NUTATION_EPOCH_THRESHOLD
  std::mutex sperre_;
  double letzte_ = 0;
};

// The one guard of the one libnova in the process.
Nutationsquelle& Nutation() {
  static Nutationsquelle quelle;
  return quelle;
}
}  // namespace

Rahmen RahmenZu(double jdTt) {
  const ln_nutation nutation = Nutation().Zu(jdTt);
  const double epsMittel = MittlereSchiefe(jdTt);
  const double epsWahr = epsMittel + nutation.obliquity * kGrad;
  const Matrix mittlererAequator = Praezession(jdTt) * EkliptikZuAequator2000();
  const Matrix nutationsMatrix =
      DrehungX(-epsWahr) * DrehungZ(-nutation.longitude * kGrad) * DrehungX(epsMittel);
  return {nutationsMatrix * mittlererAequator, epsWahr};
}

}  // namespace velmora::ephem
