#include "app/zeichenschritte.h"

#include "charts/jupiter/zeichne_jupiter.h"
#include "charts/mond/zeichne_mond.h"
#include "charts/mond/zeichne_mond_auf_untergang.h"
#include "charts/mond/zeichne_mondphasen.h"
#include "charts/sichtbar/achsraster_sichtbarkeit.h"
#include "charts/sichtbar/auf_untergang.h"
#include "charts/sichtbar/daemmerung.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "charts/werte/achsraster.h"
#include "charts/werte/kurven.h"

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
  if (ZeichneMondphasenAktiv(lage)) s.push_back({kStatusZeichneMondphasen, nullptr, Diagramm::Sichtbarkeit});
  return s;
}

const std::vector<Zeichenschritt>& WertSchritte() {
  static const std::vector<Zeichenschritt> kSchritte = {
      {kStatusZeichneLeuchtkraft, ZeichneLeuchtkraft, Diagramm::Leuchtkraft},
      {kStatusAchsrasterHelligkeit, AchsrasterHelligkeit, Diagramm::Leuchtkraft},
      {kStatusZeichneDurchmesser, ZeichneDurchmesser, Diagramm::Durchmesser},
      {kStatusAchsrasterDurchmesser, AchsrasterDurchmesser, Diagramm::Durchmesser},
      {kStatusZeichneElongation, ZeichneElongation, Diagramm::Elongation},
      {kStatusAchsrasterElongation, AchsrasterElongation, Diagramm::Elongation},
      {kStatusZeichneLeuchtteil, ZeichneLeuchtteil, Diagramm::Beleuchtet},
      {kStatusAchsrasterBeleuchtet, AchsrasterBeleuchtet, Diagramm::Beleuchtet},
      {kStatusZeichneEntfernung, ZeichneEntfernung, Diagramm::Entfernung},
      {kStatusAchsrasterEntfernung, AchsrasterEntfernung, Diagramm::Entfernung},
  };
  return kSchritte;
}

}  // namespace velmora
