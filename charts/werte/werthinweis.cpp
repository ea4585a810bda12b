#include "charts/werte/werthinweis.h"

#include "charts/geometrie.h"

namespace velmora::werte {

void ZeichneWerthinweis(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (!lage.Merkmale.OhneDurchmesser || !d.OhneKleinkoerper) return;
  constexpr int kHalbeZeile = 6;  // half the label font's line height
  const int x = RandLinks + PlotBreite / 2 - c.TextWidth(d.OhneKleinkoerper) / 2;
  c.TextOut(x, ZeileVonHoehe(PlotHoehe / 2) - kHalbeZeile, d.OhneKleinkoerper, {});
}

}  // namespace velmora::werte
