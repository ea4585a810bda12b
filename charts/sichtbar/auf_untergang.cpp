#include "charts/sichtbar/auf_untergang.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneAufUntergang(Canvas& c, const Lage& lage) {
  constexpr Farbe kFarben[3] = {Rgb(0, 128, 0), Rgb(255, 255, 0), Rgb(255, 0, 0)};
  c.Pen.Width = 2;
  for (int spalte = PlanetTag::Aufgang; spalte <= PlanetTag::Untergang; ++spalte) {
    c.Pen.Color = kFarben[spalte - 1];
    ZeichneZeitkurve(c, lage, lage.Tabellen.Planet, spalte, Ausserhalb::Unterbrechen);
  }
}

}  // namespace velmora
