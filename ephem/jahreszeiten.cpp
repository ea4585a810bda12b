// The year's seasons (the Sun's apparent longitude passing 0°, 90°, 180°, 270°), the Earth's
// perihelion and aphelion, and the changes to and from summer time (EU rule: the last Sundays of
// March and October at 1:00 UT).
#include <array>
#include <cstddef>

#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"
#include "sky/textformen.h"
#include "sky/tagesnummer.h"

namespace velmora::ephem {

namespace {
constexpr double kSonneHoechstens = 0.0175;  // radians a day: the Sun's fastest, at perihelion

// JD UT of 1:00 UT on the last Sunday of the month.
double LetzterSonntag(int jahr, int monat) {
  const double letzter = TagesNummerVon(0, monat + 1, jahr);
  const double sonntag = letzter - Wochentag(letzter);
  return static_cast<double>(JdnVon(sonntag)) - 0.5 + 1.0 / 24;
}
}  // namespace

std::vector<Himmelsereignis> Jahreszeiten(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  const Himmel& h = jahr.Orte;
  const auto laenge = [&h](double t) { return Laenge(EkliptikDesDatums(h.Ort(Koerper::Sonne, t), t)); };
  constexpr std::array<const char*, 4> kNamen = {"Frühlingsanfang", "Sommeranfang", "Herbstanfang",
                                                 "Winteranfang"};
  for (int i = 0; i < 4; ++i)
    for (const Nulldurchgang& n : Winkeldurchgaenge(
             [&](double t) { return laenge(t) - i * kPi / 2; }, jahr.VonUt - 1, jahr.BisUt + 1,
             kSonneHoechstens))
      if (n.Steigend) aus.push_back({n.T, Rubrik::Jahreszeiten, kNamen[static_cast<std::size_t>(i)], "", {}});

  const Bahnen& b = h.Bahn();
  const auto abstand = [&b](double t) { return b.Erde(TtVon(t)).Betrag(); };
  for (const Extremstelle& e : Extremstellen(abstand, jahr.VonUt - 1, jahr.BisUt + 1, 10))
    aus.push_back({e.T, Rubrik::Jahreszeiten, e.Maximum ? "Erde im Aphel" : "Erde im Perihel",
                   ZahlText(abstand(e.T), 6) + " AE", {}});

  const int j = jahr.Jahr;
  aus.push_back({LetzterSonntag(j, 3), Rubrik::Jahreszeiten, "Beginn der Sommerzeit",
                 "Uhren von 02:00 MEZ auf 03:00 MESZ vor", {}});
  aus.push_back({LetzterSonntag(j, 10), Rubrik::Jahreszeiten, "Ende der Sommerzeit",
                 "Uhren von 03:00 MESZ auf 02:00 MEZ zurück", {}});
  return aus;
}

}  // namespace velmora::ephem
