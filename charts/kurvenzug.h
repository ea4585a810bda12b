// Kurvenzug: a polyline over the plot columns that may be broken where it leaves the plot. A stroke
// that leaves runs on to its first point outside (into the margin, or clipped at the bitmap's
// edge); the next point starts a new stroke, so no line comes back from outside and no line runs
// along the plot's edge. Points on the top or bottom line count as inside. The points are drawn
// in pieces of up to 128 as they come (Zeichenflaeche::Kurve); Abschliessen draws the last piece.
// Each point is handed on twice: rounded to the pixel (whether a point lies outside is decided
// there, for every back end alike) and where it truly lies.
#pragma once

#include <array>
#include <cstddef>

#include "charts/geometrie.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

class Kurvenzug {
 public:
  // With `unterbrechen` false the polyline is never broken.
  explicit Kurvenzug(Zeichenflaeche& c, bool unterbrechen = true) : c_(c), unterbrechen_(unterbrechen) {}
  Kurvenzug(const Kurvenzug&) = delete;
  Kurvenzug& operator=(const Kurvenzug&) = delete;

  // The next point, at bitmap column x and height h above the plot's bottom line (in pixels,
  // between them where it lies there; callers hold absurd heights to ±10^6).
  void Punkt(int x, double h) {
    const int hp = Runde(h);
    const velmora::Punkt pixel{x, ZeileVonHoehe(hp)};
    const PunktGenau genau{static_cast<double>(x), ZeileVonHoehe(0) - h};
    if (abgesetzt_) {
      Zeichnen();
      c_.KurveAnsetzen(pixel, genau);
    } else {
      if (anzahl_ == pixel_.size()) Zeichnen();
      pixel_[anzahl_] = pixel;
      genau_[anzahl_++] = genau;
    }
    abgesetzt_ = unterbrechen_ && (hp < 0 || hp > PlotHoehe);
  }
  // Starts a new stroke at (x, h) wherever that lies, so the next point is joined to it.
  void Ansetzen(int x, double h) {
    Zeichnen();
    c_.KurveAnsetzen({x, ZeileVonHoehe(Runde(h))}, {static_cast<double>(x), ZeileVonHoehe(0) - h});
    abgesetzt_ = false;
  }
  // Draws the points not yet drawn; the polyline is complete on the canvas after this call.
  void Abschliessen() { Zeichnen(); }

 private:
  // Draws the points collected since the last MoveTo or piece, from where the pen stands.
  void Zeichnen() {
    c_.Kurve({pixel_.data(), anzahl_}, {genau_.data(), anzahl_});
    anzahl_ = 0;
  }

  Zeichenflaeche& c_;
  bool unterbrechen_;
  bool abgesetzt_ = true;
  std::array<velmora::Punkt, 128> pixel_;
  std::array<PunktGenau, 128> genau_;
  std::size_t anzahl_ = 0;
};

}  // namespace velmora
