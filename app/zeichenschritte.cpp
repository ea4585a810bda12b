#include "app/zeichenschritte.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "charts/alle/alle_werte.h"
#include "charts/alle/planetenlinien.h"
#include "charts/alle/wertbeschriftung.h"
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
#include "charts/werte/beobachtungszeit.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/werthinweis.h"
#include "charts/werte/wertkurve.h"
#include "charts/werte/wertmarken.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {

// The events from `marken` that belong on chart `d` (none on the other charts).
std::vector<Ereignis> EreignisseAuf(const Lage& lage, const werte::Wertdiagramm& d, const Markenquelle& marken) {
  if (d.Ziel != Diagramm::Leuchtkraft && d.Ziel != Diagramm::Elongation &&
      d.Ziel != Diagramm::Entfernung)
    return {};
  return marken(lage.Tabellen, d.Ziel);
}

// The object's events marked on its curve.
void ZeichneEreignisse(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                       const Markenquelle& marken) {
  std::vector<werte::Wertmarke> m;
  for (const Ereignis& e : EreignisseAuf(lage, d, marken)) m.push_back({e.Datum, EreignisKuerzel(e.Art)});
  werte::ZeichneWertmarken(c, lage, d, m);
}

// For an object of several curves each event on the curve it belongs to, with the curves' names
// off the curves `w`.
void ZeichneKurvenbeschriftung(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                               const alle::Wertkurven& w, const Markenquelle& marken) {
  std::vector<std::vector<werte::Wertmarke>> m(lage.Kurven.size());
  for (const Ereignis& e : EreignisseAuf(lage, d, marken))
    if (e.Kurve >= 0 && static_cast<std::size_t>(e.Kurve) < m.size())
      m[static_cast<std::size_t>(e.Kurve)].push_back({e.Datum, EreignisKuerzel(e.Art)});
  alle::ZeichneWertbeschriftung(c, lage, d, w, m);
}

// What the steps of one list work out once for several of them: made by the first step that
// asks for it, with the Lage that list is drawn with, and handed to the later ones.
template <class T>
class Geteilt {
 public:
  template <class Machen>
  const T& Von(Machen machen) {
    if (!wert_) wert_.emplace(machen());
    return *wert_;
  }

 private:
  std::optional<T> wert_;
};

// The value charts' steps with the curves drawn by `kurve` and, over the grid, the labels by
// `beschriften` (the event marks, and the names of the curves: an object's of several, or those
// of a chart's own extra curve, Saturn's rings) and why a comet's or minor planet's chart has no
// curve.
template <class KurveZeichnen, class Beschriften>
std::vector<Zeichenschritt> Wertdiagrammschritte(Markenquelle marken, KurveZeichnen kurve,
                                                 Beschriften beschriften) {
  std::vector<Zeichenschritt> s;
  for (const werte::Wertdiagramm& d : werte::Wertdiagramme()) {
    s.push_back({d.StatusKurve, [&d, kurve](Zeichenflaeche& c, const Lage& lage) { kurve(c, lage, d); },
                 d.Ziel});
    s.push_back({d.StatusRaster,
                 [&d](Zeichenflaeche& c, const Lage& lage) { werte::ZeichneWertraster(c, lage, d); },
                 d.Ziel});
    s.push_back({kStatusEreignisseMarkieren,
                 [&d, marken, beschriften](Zeichenflaeche& c, const Lage& lage) {
                   beschriften(c, lage, d, marken);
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

// The observing time, drawn with the night's charts since it follows the same conditions.
std::vector<Zeichenschritt> MitBeobachtungszeit(std::vector<Zeichenschritt> s) {
  s.push_back({werte::kStatusZeichneBeobachtungszeit, werte::ZeichneBeobachtungszeit, Diagramm::Beobachtungszeit, true});
  s.push_back({werte::kStatusRasterBeobachtungszeit, werte::ZeichneBeobachtungszeitraster, Diagramm::Beobachtungszeit,
               true});
  return s;
}

}  // namespace

std::vector<Zeichenschritt> KurvenSichtbarSchritte(const Lage& lage) {
  // The lines' columns are worked out once for the lines and the names along them.
  const auto linien = std::make_shared<Geteilt<std::vector<alle::Linienspalte>>>();
  const auto spalten = [linien](const Lage& l) -> const auto& {
    return linien->Von([&] { return alle::Linienspalten(l); });
  };
  return MitBeobachtungszeit(MitHorizontdurchgaengen(lage, {
      {kStatusZeichneMond, ZeichneMond, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetenlinien,
       [spalten](Zeichenflaeche& c, const Lage& l) { alle::ZeichnePlanetenlinien(c, l, spalten(l)); },
       Diagramm::Sichtbarkeit},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetennamen,
       [spalten](Zeichenflaeche& c, const Lage& l) { alle::ZeichnePlanetennamen(c, l, spalten(l)); },
       Diagramm::Sichtbarkeit},
      {kStatusZeichneMondphasen, ZeichneMondphasen, Diagramm::Sichtbarkeit,
       !ZeichneMondphasenAktiv(lage)},
  }));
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
  return MitBeobachtungszeit(std::move(s));
}

std::vector<Zeichenschritt> WertSchritte(Markenquelle marken) {
  return Wertdiagrammschritte(std::move(marken), werte::ZeichneWertkurve,
                              [](Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                                 const Markenquelle& m) {
                                if (d.Zusatznamen) d.Zusatznamen(c, lage, d);
                                ZeichneEreignisse(c, lage, d, m);
                              });
}

std::vector<Zeichenschritt> KurvenWertSchritte(Markenquelle marken) {
  // A chart's curves are worked out once for drawing them and keeping the labels off them, and
  // where the columns' dates stand in the tables once for all charts.
  const auto stuetzen = std::make_shared<Geteilt<alle::Kurvenstuetzen>>();
  const auto kurven = std::make_shared<std::array<Geteilt<alle::Wertkurven>, kAnzahlDiagramme>>();
  const auto kurvenVon = [stuetzen, kurven](const Lage& lage, const werte::Wertdiagramm& d) -> const auto& {
    return (*kurven)[static_cast<std::size_t>(d.Ziel)].Von([&] {
      return alle::WertkurvenVon(lage, d, stuetzen->Von([&] { return alle::KurvenstuetzenVon(lage); }));
    });
  };
  return Wertdiagrammschritte(
      std::move(marken),
      [kurvenVon](Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
        alle::ZeichneWertkurven(c, lage, d, kurvenVon(lage, d));
      },
      [kurvenVon](Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d, const Markenquelle& m) {
        ZeichneKurvenbeschriftung(c, lage, d, kurvenVon(lage, d), m);
      });
}

}  // namespace velmora
