// How the value curves are drawn: a 2-pixel green line through one point per plot column of the
// whole year, each point interpolated between the two table rows that bracket the column's date.
#pragma once

#include "charts/canvas.h"
#include "charts/geometrie.h"
#include "charts/werte/farben.h"
#include "sky/zeitraum.h"

namespace velmora::werte {

// The strokes of one curve. A stroke that leaves the plot runs on to its first point outside
// (into the margin, or clipped at the bitmap's edge); the first point back inside starts a new
// stroke, so a value off the scale never draws a line along the plot's edge. Points on the top
// or bottom line count as inside.
class Strich {
 public:
  explicit Strich(Canvas& c) : c_(c) {}

  // The next point, at plot column x and height h above the plot's bottom line.
  void Punkt(int x, int h) {
    const int y = ZeileVonHoehe(h);
    if (abgesetzt_)
      c_.MoveTo(x, y);
    else
      c_.LineTo(x, y);
    abgesetzt_ = h < 0 || h > PlotHoehe;
  }
  // Starts a new stroke at (x, h) wherever that lies, so the next point is joined to it.
  void Ansetzen(int x, int h) {
    c_.MoveTo(x, ZeileVonHoehe(h));
    abgesetzt_ = false;
  }

 private:
  Canvas& c_;
  bool abgesetzt_ = true;
};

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
  JedeSpalte(JahresAnsicht(z), [&](int x, double datum) {
    if (const auto v = WertAm(tab, datum, spalte, false)) strich.Punkt(x, hoehe(*v));
  });
}

}  // namespace velmora::werte
