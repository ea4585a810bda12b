// One clock-time column of a table as a curve across the visibility chart, point by point over
// the plot columns of the shown range, in the chosen time scale. The twilight, rise, transit and
// set curves differ only in their colour, their column and what a point outside the plot does.
#pragma once

#include "charts/canvas.h"
#include "charts/geometrie.h"
#include "charts/lage.h"
#include "charts/strich.h"

namespace velmora {

// What follows a point that lies below or above the plot area.
enum class Ausserhalb {
  Verbinden,     // joined to the next point like any other: the curve is one polyline
  Unterbrechen,  // the next point starts a new segment, so no line comes back from outside
};

// Draws column `spalte` (1-based, as Zeit(i) of the row type) of `tabelle` with the canvas's
// current pen. Columns after the range's end are skipped without breaking the curve; an empty
// table draws nothing.
template <class Tab>
void ZeichneZeitkurve(Canvas& c, const Lage& lage, const Tab& tabelle, int spalte,
                      Ausserhalb regel) {
  if (tabelle.Leer()) return;
  Strich strich(c, regel == Ausserhalb::Unterbrechen);
  Laeufer lauf(tabelle);
  JedeSpalte(SichtbarAnsicht(lage.Bereich), [&](int x, double datum) {
    const double zeit = *WertAm(tabelle, lauf.Klammer(datum), datum,
                                [spalte](const auto& zeile) { return zeile.Zeit(spalte); }, true);
    strich.Punkt(x, ZeitZuY(false, datum, zeit, lage.Modus, lage.Bereich));
  });
}

}  // namespace velmora
