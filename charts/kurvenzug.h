// Kurvenzug: a polyline over the plot columns that may be broken where it leaves the plot. A stroke
// that leaves runs on to its first point outside (into the margin, or clipped at the bitmap's
// edge); the next point starts a new stroke, so no line comes back from outside and no line runs
// along the plot's edge. Points on the top or bottom line count as inside. The points are drawn
// in pieces of up to 128 as they come (Leinwand::Linienzug); Abschliessen draws the last piece.
#pragma once

#include <array>
#include <cstddef>

#include "charts/leinwand.h"
#include "charts/geometrie.h"

namespace velmora {

class Kurvenzug {
 public:
  // With `unterbrechen` false the polyline is never broken.
  explicit Kurvenzug(Leinwand& c, bool unterbrechen = true) : c_(c), unterbrechen_(unterbrechen) {}
  Kurvenzug(const Kurvenzug&) = delete;
  Kurvenzug& operator=(const Kurvenzug&) = delete;

  // The next point, at bitmap column x and height h above the plot's bottom line.
  void Punkt(int x, int h) {
    const int y = ZeileVonHoehe(h);
    if (abgesetzt_) {
      Zeichnen();
      c_.MoveTo(x, y);
    } else {
      if (anzahl_ == puffer_.size()) Zeichnen();
      puffer_[anzahl_++] = {x, y};
    }
    abgesetzt_ = unterbrechen_ && (h < 0 || h > PlotHoehe);
  }
  // Starts a new stroke at (x, h) wherever that lies, so the next point is joined to it.
  void Ansetzen(int x, int h) {
    Zeichnen();
    c_.MoveTo(x, ZeileVonHoehe(h));
    abgesetzt_ = false;
  }
  // Draws the points not yet drawn; the polyline is complete on the canvas after this call.
  void Abschliessen() { Zeichnen(); }

 private:
  // Draws the points collected since the last MoveTo or piece, from where the pen stands.
  void Zeichnen() {
    c_.Linienzug({puffer_.data(), anzahl_});
    anzahl_ = 0;
  }

  Leinwand& c_;
  bool unterbrechen_;
  bool abgesetzt_ = true;
  std::array<velmora::Punkt, 128> puffer_;
  std::size_t anzahl_ = 0;
};

}  // namespace velmora
