#include "ephem/bedeckungen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ephem/scheiben.h"
#include "ephem/sterne.h"

namespace velmora::ephem {

namespace {
// Seen from the Earth's centre, the Moon covers nothing farther from its centre than its
// parallax and radius (at most 1.03° and 0.28°); a star's place taken once for the whole year
// moves by less than 1.5′ (precession, aberration, nutation) within it.
constexpr double kHoechstensAbstand = 1.4 * kGrad;
constexpr double kGeozentrischeAenderung = 0.32;  // radians a day: the Moon's and Mercury's motion
constexpr double kTopozentrischeAenderung = 0.45;  // with the site's turn about the Earth's axis
constexpr double kRandTage = 0.3;
constexpr double kSternAbstandAe = 1e9;  // a star as a point this far in its direction

// The stretches of [von, bis] in which the place `ort(t)` stands near the Moon seen from the
// Earth's centre.
template <class Mond, class Ort>
std::vector<std::pair<double, double>> Naehen(Mond mond, Ort ort, double von, double bis) {
  const auto f = [&](double t) { return Winkel(mond(t), ort(t)) - kHoechstensAbstand; };
  std::vector<std::pair<double, double>> stuecke;
  bool nah = f(von) < 0;
  double beginn = von;
  for (const Nulldurchgang& n : Nulldurchgaenge(f, von, bis, kGeozentrischeAenderung)) {
    if (!n.Steigend) {
      beginn = n.T;
    } else if (nah) {
      stuecke.emplace_back(beginn, n.T);
    }
    nah = !n.Steigend;
  }
  if (nah) stuecke.emplace_back(beginn, bis);
  return stuecke;
}

// The occultations of the place `ort(t)` (geocentric, AU) within one stretch near the Moon.
template <class Ort>
void Bedecken(const Himmel& himmel, const Beobachter& beobachter, const char* name, Ort ort,
              const std::pair<double, double>& stueck, std::vector<Bedeckung>& aus) {
  const auto f = [&](double t) {
    const Vektor m = beobachter.Topozentrisch(himmel.Ort(Koerper::Mond, t), t);
    return Winkel(m, beobachter.Topozentrisch(ort(t), t)) -
           ScheinbarerRadius(kMondradiusAe, m.Betrag());
  };
  std::optional<double> eintritt;
  for (const Nulldurchgang& n :
       Nulldurchgaenge(f, stueck.first, stueck.second, kTopozentrischeAenderung)) {
    if (!n.Steigend)
      eintritt = n.T;
    else if (eintritt)
      aus.push_back({name, *eintritt, n.T});
  }
}
}  // namespace

std::vector<Bedeckung> SucheBedeckungen(const Himmel& himmel, const Beobachter& beobachter,
                                        double vonUt, double bisUt) {
  const double von = vonUt - kRandTage, bis = bisUt + kRandTage;
  const auto mond = [&](double t) { return himmel.Ort(Koerper::Mond, t); };
  std::vector<Bedeckung> ergebnis;
  for (Koerper k : kPlaneten) {
    if (k == Koerper::Pluto) continue;
    const auto ort = [&](double t) { return himmel.Ort(k, t); };
    for (const auto& stueck : Naehen(mond, ort, von, bis))
      Bedecken(himmel, beobachter, Name(k), ort, stueck, ergebnis);
  }
  for (Stern s : kSterne) {
    const Vektor fest = ScheinbarerOrt(himmel, s, (von + bis) / 2) * kSternAbstandAe;
    for (const auto& stueck : Naehen(mond, [&](double) { return fest; }, von, bis)) {
      const Vektor dann = ScheinbarerOrt(himmel, s, (stueck.first + stueck.second) / 2) *
                          kSternAbstandAe;
      Bedecken(himmel, beobachter, Name(s), [&](double) { return dann; }, stueck, ergebnis);
    }
  }
  std::erase_if(ergebnis, [&](const Bedeckung& b) {
    return b.EintrittUt < vonUt || b.EintrittUt > bisUt;
  });
  std::sort(ergebnis.begin(), ergebnis.end(), [](const Bedeckung& a, const Bedeckung& b) {
    return a.EintrittUt < b.EintrittUt;
  });
  return ergebnis;
}

}  // namespace velmora::ephem
