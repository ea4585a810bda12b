#include "ephem/himmel.h"

#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
// The daily node tables of the places reach four days beyond the span, and light-time (Pluto:
// 5 h) and ΔT reach a little further into the orbits.
constexpr double kRandTage = 6;

// Share of a whole year's work for the node table of one body, measured (see bench/ephem).
constexpr double kAnteilSpur = 0.004;
}  // namespace

Himmel::Himmel(double vonUt, double bisUt, Arbeitsteilung& teilung)
    : bahnen_(TtVon(vonUt) - kRandTage, TtVon(bisUt) + kRandTage, teilung),
      spuren_(static_cast<std::size_t>(Index(Koerper::Pluto)) + 1) {
  std::vector<Arbeit> arbeiten;
  for (int i = 0; i <= Index(Koerper::Pluto); ++i) {
    const auto k = static_cast<Koerper>(i);
    arbeiten.push_back({"Scheinbare Orte", kAnteilSpur, [this, k, vonUt, bisUt, &teilung] {
                          spuren_[static_cast<std::size_t>(Index(k))] = Stuetztabelle(
                              vonUt, bisUt, 1.0,
                              [this, k](double ut) { return Sehen(k, ut).Scheinbar; },
                              teilung.Abbruch());
                        }});
  }
  teilung.Ausfuehren(std::move(arbeiten));
}

Vektor Himmel::Ort(Koerper k, double jdUt) const {
  return spuren_.at(static_cast<std::size_t>(Index(k))).Wert(jdUt);
}

Ansicht Himmel::Sehen(Koerper k, double jdUt) const {
  const double tt = TtVon(jdUt);
  return ephem::Sehen(bahnen_, k, tt, RahmenZu(tt));
}

}  // namespace velmora::ephem
