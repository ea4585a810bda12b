#include "app/zeichenschritte.h"

#include "app/ereignisse.h"

#include "charts/jupiter/zeichne_jupiter.h"
#include "charts/mond/zeichne_mond.h"
#include "charts/mond/zeichne_mond_auf_untergang.h"
#include "charts/mond/zeichne_mondphasen.h"
#include "charts/sichtbar/achsraster_sichtbarkeit.h"
#include "charts/sichtbar/auf_untergang.h"
#include "charts/sichtbar/daemmerung.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"
#include "charts/werte/wertmarken.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {

// The events of the selected object that belong on chart `d`, marked on its curve.
void ZeichneEreignisse(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  if (d.Ziel != Diagramm::Leuchtkraft && d.Ziel != Diagramm::Elongation &&
      d.Ziel != Diagramm::Entfernung)
    return;
  std::vector<werte::Wertmarke> marken;
  for (const Ereignis& e : Ereignisse(lage.Tabellen, lage.Objekt, d.Ziel))
    marken.push_back({e.Datum, EreignisKuerzel(e.Art)});
  werte::ZeichneWertmarken(c, lage, d, marken);
}

}  // namespace

std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage) {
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
                   [&d](Zeichenflaeche& c, const Lage& lage) { werte::ZeichneWertkurve(c, lage, d); },
                   d.Ziel});
      s.push_back({d.StatusRaster,
                   [&d](Zeichenflaeche& c, const Lage& lage) { werte::ZeichneWertraster(c, lage, d); },
                   d.Ziel});
      s.push_back({kStatusEreignisseMarkieren, [&d](Zeichenflaeche& c, const Lage& lage) {
                     ZeichneEreignisse(c, lage, d);
                   }, d.Ziel, true});
    }
    return s;
  }();
  return kSchritte;
}

}  // namespace velmora
