/*
 * Draws the date axis, then the value axis on the scale that SkalaFuer also gives the curve, so
 * that lines and curve agree. Werteachse itself needs only a scale and the column where the plot
 * ends, and goes from major lines to the unit to minor ticks.
 */
#include "charts/werte/wertraster.h"

#include <algorithm>
#include <string>

#include "charts/geometrie.h"
#include "charts/jahresachse.h"
#include "charts/werte/farben.h"

namespace velmora::werte {

void Werteachse(Zeichenflaeche& c, const Wertskala& skala, int ende) {
  const Stift stift{kRasterGrau};
  const Wertachse& achse = skala.Achse;
  // Axis values are divided by Faktor before they meet the scale, which counts in table values:
  // with Faktor 100, the label 50 stands at the height of 0.5.
  const auto hoehe = [&](double wert) { return skala.Hoehe(wert / achse.Faktor); };
  const int links = achse.Beidseitig ? RandLinks - 6 : RandLinks - 10;
  const int rechts = achse.Beidseitig ? ende + 7 : ende;
  const int n = achse.Schritte();
  // Runs to n inclusive, since n steps have n + 1 major values; the minor ticks below stop at n −
  // 1, so that none lies beyond Bis.
  for (int i = 0; i <= n; ++i) {
    const double v = achse.Wert(i);
    const int h = hoehe(v);
    c.Linie(links, ZeileVonHoehe(h), rechts, ZeileVonHoehe(h), stift);
    const std::string text = achse.Beschriftung(v);
    const int oben = ZeileVonHoehe(h + 6);
    if (achse.Beidseitig) {
      c.TextOut(RandLinks - 12 - c.TextWidth(text), oben, text, {});
      c.TextOut(ende + 12, oben, text, {});
    } else {
      c.TextOut(RandLinks - 45, oben, text, {});
    }
  }
  // At 20 pixels above the top line the unit clears that line's label, which starts 6 above it.
  if (achse.Einheit) {
    // Above the top label, Bis's or (magnitudes, brighter higher) Von's.
    const int oben = ZeileVonHoehe(std::max(hoehe(achse.Von), hoehe(achse.Bis)) + 20);
    // Wider than a label: from the bitmap's edges inwards, above the labels.
    c.TextOut(5, oben, achse.Einheit, {});
    if (achse.Beidseitig) c.TextOut(BildBreite - 5 - c.TextWidth(achse.Einheit), oben, achse.Einheit, {});
  }
  for (int i = 0; i < n; ++i) {
    for (int k = 1; k <= 3; ++k) {
      const int y = ZeileVonHoehe(hoehe(achse.Wert(i) + k * achse.Unterschritt));
      c.Linie(RandLinks - 2, y, RandLinks, y, stift);
      if (achse.Beidseitig) c.Linie(ende + 1, y, ende + 3, y, stift);
    }
  }
}

void ZeichneWertraster(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  Jahresachse(c, a, lage.Jahr, kRasterGrau);
  Werteachse(c, SkalaFuer(d, lage), JahresEndeX(a));
}

}  // namespace velmora::werte
