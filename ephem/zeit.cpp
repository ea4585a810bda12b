/*
 * Converts UT Julian Dates into clock days and minutes, ΔT and sidereal angle, each function
 * computing from its arguments alone. Julian days begin at noon, so the clock conversions add half
 * a day before splitting at midnight.
 */
#include "ephem/zeit.h"

#include <cmath>

#include "ephem/vektor.h"
#include "sky/sternzeit.h"

namespace velmora::ephem {

double MezTagesbeginn(long long jdn) { return static_cast<double>(jdn) - 0.5 - kMezMinusUt; }

double InZeitskala(double jdUt, Zeitskala skala) {
  // Day numbers count from JDN kJdnDerTagesNummerNull at 0:00 UT.
  const double ut =
      std::nearbyint((jdUt + 0.5 - static_cast<double>(kJdnDerTagesNummerNull)) * 1440);
  // The added 60 minutes turn UT into MEZ, the clock handed to AufUhr; dividing by 1440 gives days
  // again.
  return AufUhr(ut + 60, skala).Minute / 1440;
}

MezMinute MezMinuteVon(double jdUt) {
  const double tage = jdUt + 0.5 + kMezMinusUt;  // days since the MEZ date of JDN 0 began
  const double jdn = std::floor(tage);
  const long long minute = std::llround((tage - jdn) * 1440.0);
  return {static_cast<long long>(jdn), static_cast<int>(minute < 1440 ? minute : 1439)};
}

double DeltaT(double jdUt) {
  const double y = 2000.0 + (jdUt - kJ2000) / 365.25;  // decimal year
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  // Centuries from 1820; at 2050 this parabola and the polynomial above both give about 93.0 s, so
  // ΔT doesn't jump there.
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double ScheinbareSternzeit(double jdUt) {
  const double t = (jdUt - kJ2000) / 36525;
  const double mittlere = MittlereSternzeitGrad(jdUt);
  const double omega = (125.04452 - 1934.136261 * t) * kGrad;
  const double l = (280.4665 + 36000.7698 * t) * kGrad;
  const double ls = (218.3165 + 481267.8813 * t) * kGrad;
  const double dpsi = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * ls) +
                      0.21 * std::sin(2 * omega);  // arcseconds
  // The cosine of the obliquity projects the nutation in longitude onto the equator, where
  // sidereal time is measured.
  const double st = mittlere * kGrad + dpsi * kBogensekunde * std::cos(23.4393 * kGrad);
  // fmod keeps the sign of st, so a negative remainder needs one more turn.
  const double r = std::fmod(st, 2 * kPi);
  return r < 0 ? r + 2 * kPi : r;
}

}  // namespace velmora::ephem
