#include "app/zeichenschritte.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "charts/alle/alle_werte.h"
#include "charts/alle/planetenlinien.h"
#include "charts/jupiter/zeichne_jupiter.h"
#include "charts/mond/zeichne_mond.h"
#include "charts/mond/zeichne_mond_auf_untergang.h"
#include "charts/mond/zeichne_mondphasen.h"
#include "charts/plotbeschnitt.h"
#include "charts/sichtbar/achsraster_sichtbarkeit.h"
#include "charts/sichtbar/auf_untergang.h"
#include "charts/sichtbar/daemmerung.h"
#include "charts/sichtbar/horizontdurchgaenge.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/werthinweis.h"
#include "charts/werte/wertkurve.h"
#include "charts/werte/wertmarken.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {

// The events from `marken` that belong on chart `d`, each marked on its curve: the object's, or
// for an object of several curves the one it belongs to.
void ZeichneEreignisse(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                       const Markenquelle& marken) {
  if (d.Ziel != Diagramm::Leuchtkraft && d.Ziel != Diagramm::Elongation &&
      d.Ziel != Diagramm::Entfernung)
    return;
  const std::vector<Ereignis> ereignisse = marken(lage.Tabellen, d.Ziel);
  const auto auf = [&](std::optional<int> kurve) {
    std::vector<werte::Wertmarke> m;
    for (const Ereignis& e : ereignisse)
      if (!kurve || e.Kurve == *kurve) m.push_back({e.Datum, EreignisKuerzel(e.Art)});
    return m;
  };
  if (lage.Kurven.empty()) return werte::ZeichneWertmarken(c, lage, d, auf(std::nullopt));
  for (std::size_t i = 0; i < lage.Kurven.size(); ++i)
    werte::ZeichneWertmarken(c, lage, d, *lage.Kurven[i].Tabelle, auf(static_cast<int>(i)));
}

// The value charts' steps with the curves drawn by `kurve` and, over the grid, their names by
// `namen` (for an object of one curve those of the chart's own extra curve, Saturn's rings), the event marks and why a comet's or minor planet's
// chart has no curve.
template <class KurveZeichnen, class NamenZeichnen>
std::vector<Zeichenschritt> Wertdiagrammschritte(Markenquelle marken, KurveZeichnen kurve,
                                                 NamenZeichnen namen) {
  std::vector<Zeichenschritt> s;
  for (const werte::Wertdiagramm& d : werte::Wertdiagramme()) {
    s.push_back({d.StatusKurve, [&d, kurve](Zeichenflaeche& c, const Lage& lage) { kurve(c, lage, d); },
                 d.Ziel});
    s.push_back({d.StatusRaster,
                 [&d](Zeichenflaeche& c, const Lage& lage) { werte::ZeichneWertraster(c, lage, d); },
                 d.Ziel});
    s.push_back({kStatusEreignisseMarkieren,
                 [&d, marken, namen](Zeichenflaeche& c, const Lage& lage) {
                   namen(c, lage, d);
                   ZeichneEreignisse(c, lage, d, marken);
                   werte::ZeichneWerthinweis(c, lage, d);
                 },
                 d.Ziel, true});
  }
  return s;
}

// Under the user's conditions, the crossings of the effective horizon go just below the grid;
// at the defaults the steps are the ones they always were.
std::vector<Zeichenschritt> MitHorizontdurchgaengen(const Lage& lage, std::vector<Zeichenschritt> s) {
  if (!lage.Beobachtung) return s;
  const auto raster = std::find_if(s.begin(), s.end(), [](const Zeichenschritt& z) {
    return std::string_view(z.Status) == kStatusAchsrasterSichtbarkeit;
  });
  s.insert(raster, {kStatusZeichneHorizontdurchgaenge, ZeichneHorizontdurchgaenge, Diagramm::Sichtbarkeit});
  return s;
}

}  // namespace

std::vector<Zeichenschritt> KurvenSichtbarSchritte(const Lage& lage) {
  return MitHorizontdurchgaengen(lage, {
      {kStatusZeichneMond, ZeichneMond, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetenlinien, alle::ZeichnePlanetenlinien, Diagramm::Sichtbarkeit},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetennamen, alle::ZeichnePlanetennamen, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondphasen, ZeichneMondphasen, Diagramm::Sichtbarkeit,
       !ZeichneMondphasenAktiv(lage)},
  });
}

std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage) {
  // The visible stretches are worked out once: their step draws them and hands them on to the
  // Moon's, which lays its shade over them.
  const auto sichtbar = std::make_shared<Spaltenflaeche>();
  std::vector<Zeichenschritt> s = MitHorizontdurchgaengen(lage, {
      {kStatusZeichneSichtbarkeit,
       [sichtbar](Zeichenflaeche& c, const Lage& l) {
         *sichtbar = Sichtbarkeitsflaeche(l);
         const ImPlot imPlot(c);
         c.Flaeche(*sichtbar);
       },
       Diagramm::Sichtbarkeit},
      {kStatusZeichneMond, [sichtbar](Zeichenflaeche& c, const Lage& l) { ZeichneMondUeber(c, l, *sichtbar); },
       Diagramm::Sichtbarkeit},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Diagramm::Sichtbarkeit},
      {kStatusZeichneAufUntergang, ZeichneAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Diagramm::Sichtbarkeit},
  });
  if (ZeichneJupiterAktiv(lage)) {
    s.push_back({kStatusZeichneJupiterMonde, ZeichneJupiterMonde, Diagramm::Sichtbarkeit});
    s.push_back({kStatusZeichneJupiterGrf, ZeichneJupiterGrf, Diagramm::Sichtbarkeit});
  }
  s.push_back({kStatusZeichneMondphasen, ZeichneMondphasen, Diagramm::Sichtbarkeit,
               !ZeichneMondphasenAktiv(lage)});
  return s;
}

std::vector<Zeichenschritt> WertSchritte(Markenquelle marken) {
  return Wertdiagrammschritte(std::move(marken), werte::ZeichneWertkurve,
                              [](Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
                                if (d.Zusatznamen) d.Zusatznamen(c, lage, d);
                              });
}

std::vector<Zeichenschritt> KurvenWertSchritte(Markenquelle marken) {
  return Wertdiagrammschritte(std::move(marken), alle::ZeichneWertkurven, alle::ZeichneKurvennamen);
}

}  // namespace velmora
