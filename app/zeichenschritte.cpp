#include "app/zeichenschritte.h"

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
#include "charts/werte/wertraster.h"

namespace velmora {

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
                   [&d](Leinwand& c, const Lage& lage) { werte::ZeichneWertkurve(c, lage, d); },
                   d.Ziel});
      s.push_back({d.StatusRaster,
                   [&d](Leinwand& c, const Lage& lage) { werte::ZeichneWertraster(c, lage, d); },
                   d.Ziel});
    }
    return s;
  }();
  return kSchritte;
}

}  // namespace velmora
