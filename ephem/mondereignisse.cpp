// The Moon's phases (its apparent longitude 0°, 90°, 180°, 270° from the Sun's, the almanac's
// definition) and its perigees and apogees (extremes of the distance from the Earth's centre).
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"

namespace velmora::ephem {

namespace {
constexpr double kMondHoechstens = 0.26;  // radians a day: the Moon's fastest apart from the Sun
constexpr double kAbstandSchritt = 2;     // days; perigee and apogee are two weeks apart
}  // namespace

std::vector<Himmelsereignis> Mondereignisse(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  const Himmel& h = jahr.Orte;
  const auto laenge = [&h](Koerper k, double t) { return Laenge(EkliptikDesDatums(h.Ort(k, t), t)); };
  constexpr std::array<const char*, 4> kPhasen = {"Erdmond: Neumond", "Erdmond: Erstes Viertel",
                                                  "Erdmond: Vollmond", "Erdmond: Letztes Viertel"};
  for (std::size_t i = 0; i < kPhasen.size(); ++i) {
    const auto abstand = [&](double t) {
      return laenge(Koerper::Mond, t) - laenge(Koerper::Sonne, t) - static_cast<double>(i) * kPi / 2;
    };
    for (const Nulldurchgang& n :
         Winkeldurchgaenge(abstand, jahr.VonUt - 1, jahr.BisUt + 1, kMondHoechstens))
      aus.push_back({n.T, Rubrik::Mond, kPhasen[i], "", {}});
  }
  const auto km = [&h](double t) { return h.Ort(Koerper::Mond, t).Betrag() * kKmProAe; };
  for (const Extremstelle& e : Extremstellen(km, jahr.VonUt - 1, jahr.BisUt + 1, kAbstandSchritt))
    aus.push_back({e.T, Rubrik::Mond, e.Maximum ? "Erdmond: Erdferne" : "Erdmond: Erdnähe",
                   "Abstand " + std::to_string(std::lround(km(e.T))) + " km", {}});
  return aus;
}

}  // namespace velmora::ephem
