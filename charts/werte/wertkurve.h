// How the value curves are drawn: a 2-pixel green line through one point per plot column of the
// whole year, each point interpolated between the two table rows that bracket the column's date.
#pragma once

#include "charts/canvas.h"
#include "charts/geometrie.h"
#include "charts/strich.h"
#include "charts/werte/farben.h"
#include "sky/zeitraum.h"

namespace velmora::werte {

// The pen of every value curve.
inline void KurvenStift(Canvas& c) {
  c.Pen.Width = 2;
  c.Pen.Color = kKurvenGruen;
}

// Draws column `spalte` of `tab` across the year of `z` with the current pen; `hoehe` maps a value
// to its height. Nothing is drawn for an empty table; a one-row table gives a constant.
template <class Tab, class Spalte>
void Wertkurve(Canvas& c, const Zeitraum& z, const Tab& tab, Spalte spalte, int (*hoehe)(double)) {
  Strich strich(c);
  Laeufer lauf(tab);
  JedeSpalte(JahresAnsicht(z), [&](int x, double datum) {
    if (const auto v = WertAm(tab, lauf.Klammer(datum), datum, spalte, false))
      strich.Punkt(x, hoehe(*v));
  });
}

}  // namespace velmora::werte
