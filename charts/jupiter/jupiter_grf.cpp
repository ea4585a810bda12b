/*
 * Draws a red ring for each passage in the table whose night lies in the shown period. A ring
 * reaches 4 pixels to either side and 2 up and down from its time.
 */
#include "charts/jupiter/jupiter_nacht.h"
#include "charts/jupiter/zeichne_jupiter.h"

namespace velmora {

void ZeichneJupiterGrf(Leinwand& c, const Lage& lage) {
  if (!ZeichneJupiterAktiv(lage)) return;
  const Ansicht ansicht = SichtbarAnsicht(lage.Bereich);
  const GrfTabelle& tab = lage.Tabellen.Grf;
  c.Stift.Farbe = Rgb(255, 0, 0);
  c.Stift.Breite = 1;
  c.Pinsel.Stil = PinselStil::Leer;  // a ring, not a disc

  const auto ring = [&](double datum, double zeit) {
    const auto nacht = NachtImZeitraum(datum, zeit, lage.Bereich);
    // A passage at 02:00 on the period's first day belongs to the night before and is left out.
    if (!nacht) return;
    const int x = ansicht.X(*nacht);
    const int h = NachtHoehe(*nacht, zeit, lage);
    c.Ellipse(x - 4, ZeileVonHoehe(h + 2), x + 4, ZeileVonHoehe(h - 2));
  };
  for (int i = 1; i <= tab.Anzahl(); ++i) {
    const GrfEintrag& g = tab[i];
    ring(g.Datum, g.Durchgang1);
    if (g.Anzahl > 1) ring(g.Datum, g.Durchgang2);
  }
  // The canvas keeps its brush, so later fills would otherwise stay empty.
  c.Pinsel.Stil = PinselStil::Voll;
}

}  // namespace velmora
