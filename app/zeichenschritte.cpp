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
      {kStatusZeichneSichtbarkeit, ZeichneSichtbarkeit, Chart::Sichtbar},
      {kStatusZeichneMond, ZeichneMond, Chart::Sichtbar},
      {kStatusZeichneMondAufUntergang, ZeichneMondAufUntergang, Chart::Sichtbar},
      {kStatusZeichneDaemmerung, ZeichneDaemmerung, Chart::Sichtbar},
      {kStatusZeichneAufUntergang, ZeichneAufUntergang, Chart::Sichtbar},
      {kStatusAchsrasterSichtbarkeit, AchsrasterSichtbarkeit, Chart::Sichtbar},
  };
  if (ZeichneJupiterAktiv(lage)) {
    s.push_back({kStatusZeichneJupiterMonde, ZeichneJupiterMonde, Chart::Sichtbar});
    s.push_back({kStatusZeichneJupiterGrf, ZeichneJupiterGrf, Chart::Sichtbar});
  }
  if (ZeichneMondphasenAktiv(lage)) s.push_back({kStatusZeichneMondphasen, nullptr, Chart::Sichtbar});
  return s;
}

const std::vector<Zeichenschritt>& WertSchritte() {
  static const std::vector<Zeichenschritt> kSchritte = {
      {kStatusZeichneLeuchtkraft, ZeichneLeuchtkraft, Chart::Leucht},
      {kStatusAchsrasterHelligkeit, AchsrasterHelligkeit, Chart::Leucht},
      {kStatusZeichneDurchmesser, ZeichneDurchmesser, Chart::Size},
      {kStatusAchsrasterDurchmesser, AchsrasterDurchmesser, Chart::Size},
      {kStatusZeichneElongation, ZeichneElongation, Chart::Elong},
      {kStatusAchsrasterElongation, AchsrasterElongation, Chart::Elong},
      {kStatusZeichneLeuchtteil, ZeichneLeuchtteil, Chart::Fract},
      {kStatusAchsrasterBeleuchtet, AchsrasterBeleuchtet, Chart::Fract},
      {kStatusZeichneEntfernung, ZeichneEntfernung, Chart::Entf},
      {kStatusAchsrasterEntfernung, AchsrasterEntfernung, Chart::Entf},
  };
  return kSchritte;
}

}  // namespace velmora
