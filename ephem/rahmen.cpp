#include "ephem/rahmen.h"

#include <libnova/nutation.h>

namespace velmora::ephem {

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kSchiefeJ2000 = 84381.448 * kBogensekunde;
}  // namespace

double MittlereSchiefe(double jdTt) {
  const double t = (jdTt - kJ2000) / 36525;
  return kSchiefeJ2000 + t * (-46.8150 + t * (-0.00059 + t * 0.001813)) * kBogensekunde;
}

Matrix EkliptikZuAequator2000() { return DrehungX(-kSchiefeJ2000); }

Matrix Praezession(double jdTt) {
  const double t = (jdTt - kJ2000) / 36525;
  const double zeta = t * (2306.2181 + t * (0.30188 + t * 0.017998)) * kBogensekunde;
  const double z = t * (2306.2181 + t * (1.09468 + t * 0.018203)) * kBogensekunde;
  const double theta = t * (2004.3109 + t * (-0.42665 - t * 0.041833)) * kBogensekunde;
  return DrehungZ(-z) * DrehungY(theta) * DrehungZ(-zeta);
}

Matrix ZurEkliptikDesDatums(double jdTt) {
  return DrehungX(MittlereSchiefe(jdTt)) * Praezession(jdTt) * EkliptikZuAequator2000();
}

Rahmen RahmenZu(double jdTt) {
  ln_nutation nutation;
  ln_get_nutation(jdTt, &nutation);  // degrees
  const double epsMittel = MittlereSchiefe(jdTt);
  const double epsWahr = epsMittel + nutation.obliquity * kGrad;
  const Matrix mittlererAequator = Praezession(jdTt) * EkliptikZuAequator2000();
  const Matrix nutationsMatrix =
      DrehungX(-epsWahr) * DrehungZ(-nutation.longitude * kGrad) * DrehungX(epsMittel);
  return {nutationsMatrix * mittlererAequator, epsWahr};
}

}  // namespace velmora::ephem
