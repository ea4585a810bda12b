#include "charts/werte/wertkurve.h"

#include "charts/werte/farben.h"

namespace velmora::werte {

void ZeichneWertkurve(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (lage.Merkmale.OhneDurchmesser && d.OhneKleinkoerper) return;
  c.Stift.Breite = 2;
  c.Stift.Farbe = kKurvenGruen;
  const auto hoehe = SkalaFuer(d, lage.Merkmale).HoeheGenau;
  if (lage.Merkmale.Mondwerte && d.MondSpalte) {
    const auto spalte = [feld = d.MondSpalte](const MondTag& t) { return t.*feld; };
    Wertkurve(c, lage.Zeitraum, lage.Tabellen.Mond, spalte, hoehe, d.Winkel);
  } else {
    const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
    Wertkurve(c, lage.Zeitraum, lage.Tabellen.Planet, spalte, hoehe, d.Winkel);
  }
  if (d.Zusatz) d.Zusatz(c, lage, d);
}

}  // namespace velmora::werte
