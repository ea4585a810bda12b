/*
 * Fills the planet table with daily clock times for a place fixed among the stars. The half arc
 * above the horizon depends only on declination and latitude, so one value serves every day.
 * Sidereal time gives each day's transit, and rise and set lie evenly around it.
 */
#include "sky/fixstern.h"

#include <cmath>
#include <numbers>

#include "sky/sternzeit.h"
#include "sky/tagesnummer.h"

namespace velmora {

namespace {

constexpr double kGrad = std::numbers::pi / 180;
constexpr double kSternzeitProUt = 1.00273790935;

double AufTag(double stunden) {
  stunden = std::fmod(stunden, 24.0);
  return stunden < 0 ? stunden + 24 : stunden;
}

}  // namespace

void BerechneFixstern(double jahrAnfang, int tage, Sternort stern, const Standort& ort,
                      PlanetTabelle& planet) {
  planet.Leeren();
  const double phi = ort.Breite * kGrad, delta = stern.Deklination * kGrad;
  // Cosine of the hour angle at rise and set: below −1 the object never sets, above 1 it never
  // rises.
  const double cosH0 = (std::sin(kRefraktionGrad * kGrad) - std::sin(phi) * std::sin(delta)) /
                       (std::cos(phi) * std::cos(delta));
  // Half the time above the horizon, in hours of clock time.
  const double halbbogen =
      std::abs(cosH0) <= 1 ? std::acos(cosH0) / kGrad / 15 / kSternzeitProUt : 0;
  for (int n = 0; n < tage; ++n) {
    PlanetTag t;
    t.Datum = jahrAnfang + n;
    // The MEZ date begins at 23:00 UT of the day before; the transit is searched from there.
    const double jd0 = t.Datum + static_cast<double>(kJdnDerTagesNummerNull) - 0.5;  // 0:00 UT of the date
    const double sternzeit0 = AufTag(MittlereSternzeitGrad(jd0) / 15);
    // Sidereal hours left until the transit, east longitude positive, converted to clock hours.
    const double ut = AufTag(stern.Rektaszension - ort.Laenge / 15 - sternzeit0) / kSternzeitProUt;
    const double meridian = AufTag(ut + 1);
    t.Zeit(PlanetTag::Meridian) = meridian;
    if (cosH0 < -1) {
      t.Zeit(PlanetTag::Aufgang) = kMittag + 1.0 / 60;
      t.Zeit(PlanetTag::Untergang) = kMittag - 1.0 / 60;
    } else if (cosH0 > 1) {
      t.Zeit(PlanetTag::Aufgang) = kKeineZeit;
      t.Zeit(PlanetTag::Untergang) = kKeineZeit;
    } else {
      // Wraps across midnight: a transit at 2 with a half arc of 6 rises at 20.
      t.Zeit(PlanetTag::Aufgang) = AufTag(meridian - halbbogen);
      t.Zeit(PlanetTag::Untergang) = AufTag(meridian + halbbogen);
    }
    t.Beleuchtet = 1.0;
    planet.Anhaengen(t);
  }
}

}  // namespace velmora
