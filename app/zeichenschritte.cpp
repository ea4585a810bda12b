#include "app/zeichenschritte.h"

#include "app/ereignisse.h"

#include "charts/alle/alle_werte.h"
#include "charts/alle/planetenlinien.h"
#include "charts/jupiter/zeichne_jupiter.h"
#include "charts/mond/zeichne_mond.h"
#include "charts/mond/zeichne_mond_auf_untergang.h"
#include "charts/mond/zeichne_mondphasen.h"
#include "charts/sichtbar/achsraster_sichtbarkeit.h"
#include "charts/sichtbar/auf_untergang.h"
#include "charts/sichtbar/daemmerung.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/werthinweis.h"
#include "charts/werte/wertkurve.h"
#include "charts/werte/wertmarken.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {

// The events of the selected object that belong on chart `d`, marked on its curve; for the
// overview each planet's on its own curve.
void ZeichneEreignisse(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  if (d.Ziel != Diagramm::Leuchtkraft && d.Ziel != Diagramm::Elongation &&
      d.Ziel != Diagramm::Entfernung)
    return;
  const std::vector<Ereignis> ereignisse = Ereignisse(lage.Tabellen, lage.Objekt, d.Ziel);
  const auto marken = [&](std::optional<Objekt> nur) {
    std::vector<werte::Wertmarke> m;
    for (const Ereignis& e : ereignisse)
      if (!nur || e.Objekt == *nur) m.push_back({e.Datum, EreignisKuerzel(e.Art)});
    return m;
  };
  if (lage.Objekt != Objekt::Alle) return werte::ZeichneWertmarken(c, lage, d, marken(std::nullopt));
  for (std::size_t i = 0; i < kAnzahlUebersicht; ++i)
    werte::ZeichneWertmarken(c, lage, d, lage.Tabellen.Planeten[i], marken(kUebersichtPlaneten[i]));
}

// The overview's chart: the same night (the Moon's shade, the twilight, the grid, the Moon's
// phases) with the planets' lines in place of one object's area and curves, their names on top.
std::vector<Zeichenschritt> UebersichtSchritte(const Lage& lage) {
  return {
      {kStatusZeichneMond, ZeichneMond, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetenlinien, alle::ZeichnePlanetenlinien, Diagramm::Sichtbarkeit},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Diagramm::Sichtbarkeit},
      {alle::kStatusZeichnePlanetennamen, alle::ZeichnePlanetennamen, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondphasen, ZeichneMondphasen, Diagramm::Sichtbarkeit,
       !ZeichneMondphasenAktiv(lage)},
  };
}

// A value chart's curve: the selected object's, or every planet's of the overview.
void ZeichneKurve(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  if (lage.Objekt == Objekt::Alle) alle::ZeichneWertkurven(c, lage, d);
  else werte::ZeichneWertkurve(c, lage, d);
}

// What is drawn over a value chart's grid: the event marks, the overview's curve names, and why
// a comet's or minor planet's chart has no curve.
void ZeichneUeberRaster(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  if (lage.Objekt == Objekt::Alle) alle::ZeichneKurvennamen(c, lage, d);
  ZeichneEreignisse(c, lage, d);
  werte::ZeichneWerthinweis(c, lage, d);
}

}  // namespace

std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage) {
  if (lage.Objekt == Objekt::Alle) return UebersichtSchritte(lage);
  std::vector<Zeichenschritt> s = {
      {kStatusZeichneSichtbarkeit, ZeichneSichtbarkeit, Diagramm::Sichtbarkeit},
      {kStatusZeichneMond, ZeichneMond, Diagramm::Sichtbarkeit},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Diagramm::Sichtbarkeit},
      {kStatusZeichneAufUntergang, ZeichneAufUntergang, Diagramm::Sichtbarkeit},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Diagramm::Sichtbarkeit},
  };
  if (ZeichneJupiterAktiv(lage)) {
    s.push_back({kStatusZeichneJupiterMonde, ZeichneJupiterMonde, Diagramm::Sichtbarkeit});
    s.push_back({kStatusZeichneJupiterGrf, ZeichneJupiterGrf, Diagramm::Sichtbarkeit});
  }
  s.push_back({kStatusZeichneMondphasen, ZeichneMondphasen, Diagramm::Sichtbarkeit,
               !ZeichneMondphasenAktiv(lage)});
  return s;
}

const std::vector<Zeichenschritt>& WertSchritte() {
  static const std::vector<Zeichenschritt> kSchritte = [] {
    std::vector<Zeichenschritt> s;
    for (const werte::Wertdiagramm& d : werte::Wertdiagramme()) {
      s.push_back({d.StatusKurve,
                   [&d](Zeichenflaeche& c, const Lage& lage) { ZeichneKurve(c, lage, d); },
                   d.Ziel});
      s.push_back({d.StatusRaster,
                   [&d](Zeichenflaeche& c, const Lage& lage) { werte::ZeichneWertraster(c, lage, d); },
                   d.Ziel});
      s.push_back({kStatusEreignisseMarkieren, [&d](Zeichenflaeche& c, const Lage& lage) {
                     ZeichneUeberRaster(c, lage, d);
                   }, d.Ziel, true});
    }
    return s;
  }();
  return kSchritte;
}

}  // namespace velmora
