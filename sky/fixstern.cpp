#include "sky/fixstern.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kGrad = std::numbers::pi / 180;
constexpr double kTagNummerNull = 2342031;  // JDN of day number 0
constexpr double kSternzeitProUt = 1.00273790935;
constexpr double kHorizont = -34.0 / 60;  // degrees: the refraction at the horizon

double AufTag(double stunden) {
  stunden = std::fmod(stunden, 24.0);
  return stunden < 0 ? stunden + 24 : stunden;
}

// Greenwich mean sidereal time in hours at 0:00 UT of the day whose JD (at 0:00 UT) is jd;
// IAU 1982 (Meeus, Astronomical Algorithms, 12.3), good to a fraction of a second this century.
double Sternzeit0(double jd) {
  const double t = (jd - 2451545.0) / 36525;
  const double grad = 100.46061837 + 36000.770053608 * t + 0.000387933 * t * t;
  return AufTag(grad / 15);
}

}  // namespace

void BerechneFixstern(double jahrAnfang, int tage, Sternort stern, Beobachtungsort ort,
                      PlanetTabelle& planet) {
  planet.Leeren();
  const double phi = ort.Breite * kGrad, delta = stern.Deklination * kGrad;
  const double cosH0 = (std::sin(kHorizont * kGrad) - std::sin(phi) * std::sin(delta)) /
                       (std::cos(phi) * std::cos(delta));
  // Half the time above the horizon, in hours of clock time.
  const double halbbogen =
      std::abs(cosH0) <= 1 ? std::acos(cosH0) / kGrad / 15 / kSternzeitProUt : 0;
  for (int n = 0; n < tage; ++n) {
    PlanetTag t;
    t.Datum = jahrAnfang + n;
    // The MEZ date begins at 23:00 UT of the day before; the transit is searched from there.
    const double jd0 = t.Datum + kTagNummerNull - 0.5;  // 0:00 UT of the date
    const double ut = AufTag(stern.Rektaszension - ort.Laenge / 15 - Sternzeit0(jd0)) / kSternzeitProUt;
    const double meridian = AufTag(ut + 1);
    t.Zeit(PlanetTag::Meridian) = meridian;
    if (cosH0 < -1) {
      t.Zeit(PlanetTag::Aufgang) = kKeineZeit + 1.0 / 60;
      t.Zeit(PlanetTag::Untergang) = kKeineZeit - 1.0 / 60;
    } else if (cosH0 > 1) {
      t.Zeit(PlanetTag::Aufgang) = kKeineZeit;
      t.Zeit(PlanetTag::Untergang) = kKeineZeit;
    } else {
      t.Zeit(PlanetTag::Aufgang) = AufTag(meridian - halbbogen);
      t.Zeit(PlanetTag::Untergang) = AufTag(meridian + halbbogen);
    }
    t.Beleuchtet = 1.0;
    planet.Anhaengen(t);
  }
}

}  // namespace velmora
