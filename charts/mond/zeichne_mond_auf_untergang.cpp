#include "charts/mond/zeichne_mond_auf_untergang.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneMondAufUntergang(Canvas& c, const Lage& lage) {
  c.Pen.Width = 1;
  c.Pen.Color = kSilber;
  for (const int spalte : {MondTag::Aufgang, MondTag::Untergang})
    ZeichneZeitkurve(c, lage, lage.Tabellen.Mond, spalte, Ausserhalb::Unterbrechen);
}

}  // namespace velmora
