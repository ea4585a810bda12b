// How the value curves are drawn: a 2-pixel green line through one point per plot column of the
// whole year, each point interpolated between the two table rows that bracket the column's date.
#pragma once

#include "charts/leinwand.h"
#include "charts/geometrie.h"
#include "charts/kurvenzug.h"
#include "charts/werte/farben.h"
#include "sky/zeitraum.h"

namespace velmora::werte {

// The pen of every value curve.
inline void KurvenStift(Leinwand& c) {
  c.Stift.Breite = 2;
  c.Stift.Farbe = kKurvenGruen;
}

// Draws column `spalte` of `tab` across the year of `z` with the current pen; `hoehe` maps a value
// to its height. Nothing is drawn for an empty table; a one-row table gives a constant.
template <class Tab, class Spalte>
void Wertkurve(Leinwand& c, const Zeitraum& z, const Tab& tab, Spalte spalte, int (*hoehe)(double)) {
  Kurvenzug zug(c);
  Laeufer lauf(tab);
  JedeSpalte(JahresAnsicht(z), [&](int x, double datum) {
    if (const auto v = WertAm(tab, lauf.Klammer(datum), datum, spalte, false))
      zug.Punkt(x, hoehe(*v));
  });
  zug.Abschliessen();
}

}  // namespace velmora::werte
