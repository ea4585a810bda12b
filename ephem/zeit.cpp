#include "ephem/zeit.h"

#include <cmath>

#include "sky/tagesnummer.h"
#include "ephem/vektor.h"

namespace velmora::ephem {

namespace {
constexpr long long kJdnDerTagesnummerNull = 2342031;  // see sky/tagesnummer.h
constexpr double kJ2000 = 2451545.0;

long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

long long JdnVon(const Datum& d) {
  return static_cast<long long>(TagesNummerVon(d.Tag, d.Monat, d.Jahr)) + kJdnDerTagesnummerNull;
}

Datum DatumVonJdn(long long jdn) {
  // Inverse of the Fliegel & Van Flandern day count (Richards' form).
  const long long f = jdn + 1401 + FloorDiv(FloorDiv(4 * jdn + 274277, 146097) * 3, 4) - 38;
  const long long e = 4 * f + 3;
  const long long g = FloorDiv(e % 1461, 4);
  const long long h = 5 * g + 2;
  Datum d;
  d.Tag = static_cast<int>(FloorDiv(h % 153, 5) + 1);
  d.Monat = static_cast<int>((FloorDiv(h, 153) + 2) % 12 + 1);
  d.Jahr = static_cast<int>(FloorDiv(e, 1461) - 4716 + (12 + 2 - d.Monat) / 12);
  return d;
}

double MezTagesbeginn(long long jdn) { return static_cast<double>(jdn) - 0.5 - kMezMinusUt; }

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
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double ScheinbareSternzeit(double jdUt) {
  const double d = jdUt - kJ2000;
  const double t = d / 36525;
  const double mittlere = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000);
  const double omega = (125.04452 - 1934.136261 * t) * kGrad;
  const double l = (280.4665 + 36000.7698 * t) * kGrad;
  const double ls = (218.3165 + 481267.8813 * t) * kGrad;
  const double dpsi = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * ls) +
                      0.21 * std::sin(2 * omega);  // arcseconds
  const double st = mittlere * kGrad + dpsi * kBogensekunde * std::cos(23.4393 * kGrad);
  const double r = std::fmod(st, 2 * kPi);
  return r < 0 ? r + 2 * kPi : r;
}

}  // namespace velmora::ephem
