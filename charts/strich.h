// Strich: a polyline over the plot columns that may be broken where it leaves the plot. A stroke
// that leaves runs on to its first point outside (into the margin, or clipped at the bitmap's
// edge); the next point starts a new stroke, so no line comes back from outside and no line runs
// along the plot's edge. Points on the top or bottom line count as inside.
#pragma once

#include "charts/canvas.h"
#include "charts/geometrie.h"

namespace velmora {

class Strich {
 public:
  // With `unterbrechen` false the polyline is never broken.
  explicit Strich(Canvas& c, bool unterbrechen = true) : c_(c), unterbrechen_(unterbrechen) {}

  // The next point, at bitmap column x and height h above the plot's bottom line.
  void Punkt(int x, int h) {
    const int y = ZeileVonHoehe(h);
    if (abgesetzt_)
      c_.MoveTo(x, y);
    else
      c_.LineTo(x, y);
    abgesetzt_ = unterbrechen_ && (h < 0 || h > PlotHoehe);
  }
  // Starts a new stroke at (x, h) wherever that lies, so the next point is joined to it.
  void Ansetzen(int x, int h) {
    c_.MoveTo(x, ZeileVonHoehe(h));
    abgesetzt_ = false;
  }

 private:
  Canvas& c_;
  bool unterbrechen_;
  bool abgesetzt_ = true;
};

}  // namespace velmora
