/*
 * Turns month starts, mid-months and Mondays into columns through the view's X and draws the axis
 * there.
 */
#include "charts/jahresachse.h"

#include "sky/tagesnummer.h"

namespace velmora {

void Jahresachse(Zeichenflaeche& c, const Ansicht& a, int jahr, Farbe farbe) {
  const Stift stift{farbe};
  const int oben = ZeileVonHoehe(PlotHoehe), unten = ZeileVonHoehe(-10);
  for (int m = 1; m <= 12; ++m) {
    const int x = a.X(TagesNummerVon(1, m, jahr));
    c.Linie(x, oben, x, unten, stift);
    const char* name = MonatsNamen[m];
    c.TextOut(a.X(TagesNummerVon(15, m, jahr)) - c.TextWidth(name) / 2, ZeileVonHoehe(-5), name, {});
  }
  c.Linie(JahresEndeX(a), oben, JahresEndeX(a), unten, stift);
  // Monday counts as 1 here: a year beginning on Wednesday (3) gives (8 - 3) % 7 = 5 days to add,
  // one beginning on Monday 0.
  const double ersterMontag = a.Anfang + (8 - Wochentag(a.Anfang)) % 7;
  for (double d = ersterMontag; d <= a.Ende; d += 7)
    c.Linie(a.X(d), ZeileVonHoehe(0), a.X(d), ZeileVonHoehe(-3), stift);
}

}  // namespace velmora
