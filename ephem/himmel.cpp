#include "ephem/himmel.h"

#include <algorithm>

#include "ephem/zeit.h"
#include "platform/vertrag.h"

namespace velmora::ephem {

namespace {
// The daily node tables of the places reach four days beyond the span, and light-time (Pluto:
// 5 h) and ΔT reach a little further into the orbits.
constexpr double kRandTage = 6;

// Share of a whole year's work for the node table of one body, measured (see bench/ephem).
constexpr double kAnteilSpur = 0.004;
constexpr double kSchritt = 1;  // days between the nodes of the places
}  // namespace

Himmel::Himmel(double vonUt, double bisUt, Arbeitsteilung& teilung, const std::vector<Koerper>& koerper)
    : bahnen_(TtVon(vonUt) - kRandTage, TtVon(bisUt) + kRandTage, teilung, koerper),
      spuren_(static_cast<std::size_t>(Index(Koerper::Pluto)) + 1) {
  // The frame of each node, once for all its bodies: the nutation is a tenth of the tables' work.
  const std::vector<double> zeiten = Stuetztabelle::Knotenzeiten(vonUt, bisUt, kSchritt);
  std::vector<Rahmen> rahmen;
  rahmen.reserve(zeiten.size());
  for (std::size_t i = 0; i < zeiten.size() && !teilung.Abgebrochen(); ++i)
    rahmen.push_back(RahmenZu(TtVon(zeiten[i])));
  if (teilung.Abgebrochen()) return;
  const auto rahmenBei = [&zeiten, &rahmen](double ut) -> const Rahmen& {
    return rahmen[static_cast<std::size_t>(std::lower_bound(zeiten.begin(), zeiten.end(), ut) -
                                           zeiten.begin())];
  };
  std::vector<Arbeit> arbeiten;
  for (int i = 0; i <= Index(Koerper::Pluto); ++i) {
    const auto k = static_cast<Koerper>(i);
    if (k != Koerper::Sonne && std::find(koerper.begin(), koerper.end(), k) == koerper.end()) continue;
    arbeiten.push_back({"Scheinbare Orte", kAnteilSpur, [this, k, vonUt, bisUt, &teilung, &rahmenBei] {
                          spuren_[static_cast<std::size_t>(Index(k))] = Stuetztabelle(
                              vonUt, bisUt, kSchritt,
                              [this, k, &rahmenBei](double ut) {
                                return ephem::Sehen(bahnen_, k, TtVon(ut), rahmenBei(ut)).Scheinbar;
                              },
                              teilung.Abbruch());
                        }});
  }
  teilung.Ausfuehren(std::move(arbeiten));
}

Vektor Himmel::Ort(Koerper k, double jdUt) const {
  const Stuetztabelle& spur = spuren_.at(static_cast<std::size_t>(Index(k)));
  if (spur.Leer()) Vertragsbruch("Himmel: Körper nicht berechnet");
  return spur.Wert(jdUt);
}

Ansicht Himmel::Sehen(Koerper k, double jdUt) const {
  const double tt = TtVon(jdUt);
  return ephem::Sehen(bahnen_, k, tt, RahmenZu(tt));
}

}  // namespace velmora::ephem
