/*
 * Turns the orbital elements of a small body into daily rows like a planet's, and into perihelion
 * moments and a warning about old or distant epochs. The ephemeris counts in Julian days and, for
 * the perihelion search, in TT; the tables count in day numbers from kJdnDerTagesNummerNull with
 * MEZ clock times. The functions here convert between the two.
 */
#include "app/kleinkoerper.h"

#include <cmath>

#include "ephem/kleinkoerper.h"
#include "ephem/zeit.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"

namespace velmora {

namespace {
// The body's values in the steps a year file writes a planet's, so that the events are searched
// in the same kind of column (see sky/ereignissuche.h).
double Gerundet(double wert, double stufe) { return std::nearbyint(wert / stufe) * stufe; }
}  // namespace

void BerechneKleinkoerper(const Bahnelemente& b, const Standort& ort, double jahrAnfang, int tage,
                          PlanetTabelle& planet) {
  planet.Leeren();
  const long long erster = JdnVon(jahrAnfang);
  const Standort standort{ort.Breite, ort.Laenge, 0, ""};
  for (const ephem::Tageszeile& z : ephem::KleinkoerperTage(b, ort, {erster, tage})) {
    PlanetTag t;
    t.Datum = static_cast<double>(z.Jdn - kJdnDerTagesNummerNull);
    for (int i = 0; i < 3; ++i) {
      const ephem::Uhrzeit& u = z.Zeiten[static_cast<std::size_t>(i)];
      // A value of 1110 becomes 18.5; a missing time becomes kKeineZeit, so it cannot be taken for
      // midnight. Zeit counts its three times from 1.
      t.Zeit(i + 1) = u ? *u / 60.0 : kKeineZeit;
    }
    t.Helligkeit = Gerundet(z.Werte->Helligkeit, 0.01);
    t.ElongGrad = Gerundet(z.Werte->Elongation, 0.1);
    t.Beleuchtet = Gerundet(z.Werte->Beleuchtet, 0.001);
    t.Abstand = Gerundet(z.Werte->Abstand, 0.0001);
    planet.Anhaengen(t);
  }
}

std::vector<double> Periheltermine(const Bahnelemente& b, double jahrAnfang, int tage) {
  const long long erster = JdnVon(jahrAnfang);
  std::vector<double> perihel;
  const double von = ephem::TtVon(ephem::MezTagesbeginn(erster));
  // The span ends at 0:00 MEZ of the day after the last one, so the last day is searched in full.
  const double bis = ephem::TtVon(ephem::MezTagesbeginn(erster + tage));
  for (double tt : ephem::Periheldurchgaenge(b, von, bis)) {
    const double ut = tt - ephem::DeltaT(tt) / 86400;
    // From TT to UT first, then to a day number: the half day moves the change of day from noon to
    // midnight, and kMezMinusUt moves it to the MEZ clock.
    perihel.push_back(ut + 0.5 + ephem::kMezMinusUt - static_cast<double>(kJdnDerTagesNummerNull));
  }
  return perihel;
}

std::string EpochenText(const Bahnelemente& b) {
  // An epoch of 2460600.5 is a midnight and gives day 2460601, the date that begins there.
  return DatumText(KalendertagVonJdn(static_cast<long long>(std::floor(b.Epoche + 0.5))));
}

std::optional<std::string> EpochenWarnung(const Bahnelemente& b, int jahr) {
  constexpr double kJahrTage = 365.25;
  // The year from 0:00 of 1 January to 24:00 of 31 December, as Julian Dates.
  const double anfang = static_cast<double>(JdnVon(Kalendertag{1, 1, jahr})) - 0.5;
  const double ende = static_cast<double>(JdnVon(Kalendertag{31, 12, jahr})) + 0.5;
  // Measured from the nearer end of the year, so an epoch within it never warns. For 2026,
  // beginning at 2461041.5, the epoch 2460600.5 lies 441 days earlier and gives "vor"; for 2025 it
  // is 76 days and gives none.
  const char* lage = anfang - b.Epoche > kJahrTage ? "vor"
                     : b.Epoche - ende > kJahrTage ? "nach"
                                                   : nullptr;
  if (!lage) return std::nullopt;
  return "Die Epoche der Bahnelemente (" + EpochenText(b) + ") liegt mehr als ein Jahr " + lage +
         " " + std::to_string(jahr) +
         ": Die Orte aus der ungestörten Bahn driften mit der Zeit ab, Zeiten und Helligkeiten "
         "können weit daneben liegen. Aktuelle Bahnelemente gibt das Minor Planet Center heraus.";
}

}  // namespace velmora
