/*
 * Centres the text that OhneWerte gives in the plot, by its measured width, and draws nothing
 * where that is nullptr.
 */
#include "charts/werte/werthinweis.h"

#include "charts/geometrie.h"

namespace velmora::werte {

void ZeichneWerthinweis(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  const char* hinweis = OhneWerte(d, lage.Merkmale);
  if (!hinweis) return;
  constexpr int kHalbeZeile = 6;  // half the label font's line height
  const int x = RandLinks + PlotBreite / 2 - c.TextWidth(hinweis) / 2;
  // Half a line up, so that the text straddles mid-height.
  c.TextOut(x, ZeileVonHoehe(PlotHoehe / 2) - kHalbeZeile, hinweis, {});
}

}  // namespace velmora::werte
