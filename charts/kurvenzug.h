// Kurvenzug: a polyline over the plot columns that may be broken where it leaves the plot. A stroke
// that leaves runs on to its first point outside, so that it reaches the plot's edge (where the
// layer's Beschnitt cuts it off); the next point starts a new stroke, so no line comes back from
// outside and no line runs along the plot's edge. Points on the top or bottom line count as inside. Each stroke is drawn
// as one polyline (Zeichenflaeche::Linienzug) once it ends; Abschliessen draws the last one.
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
  Kurvenzug(Zeichenflaeche& c, const Stift& stift, bool unterbrechen = true)
      : c_(c), stift_(stift), unterbrechen_(unterbrechen) {}
  Kurvenzug(const Kurvenzug&) = delete;
  Kurvenzug& operator=(const Kurvenzug&) = delete;

  // The next point, at bitmap column x and height h above the plot's bottom line (in pixels,
  // between them where it lies there; callers hold absurd heights to ±10^6).
  void Punkt(int x, double h) {
    const int hp = Runde(h);
    const Zugpunkt p{{x, ZeileVonHoehe(hp)}, {static_cast<double>(x), ZeileVonHoehe(0) - h}};
    if (abgesetzt_) Zeichnen();
    Anhaengen(p);
    abgesetzt_ = unterbrechen_ && (hp < 0 || hp > PlotHoehe);
  }
  // Starts a new stroke at (x, h) wherever that lies, so the next point is joined to it.
  void Ansetzen(int x, double h) {
    Zeichnen();
    Anhaengen({{x, ZeileVonHoehe(Runde(h))}, {static_cast<double>(x), ZeileVonHoehe(0) - h}});
    abgesetzt_ = false;
  }
  // Draws the stroke not yet drawn; the polyline is complete on the surface after this call.
  void Abschliessen() { Zeichnen(); }

 private:
  // A stroke longer than the room (more points than the plot has columns) goes on in a new
  // polyline from its last point.
  void Anhaengen(const Zugpunkt& p) {
    if (anzahl_ == punkte_.size()) {
      const Zugpunkt letzter = punkte_[anzahl_ - 1];
      Zeichnen();
      punkte_[anzahl_++] = letzter;
    }
    punkte_[anzahl_++] = p;
  }
  void Zeichnen() {
    c_.Linienzug({punkte_.data(), anzahl_}, stift_);
    anzahl_ = 0;
  }

  Zeichenflaeche& c_;
  Stift stift_;
  bool unterbrechen_;
  bool abgesetzt_ = true;
  std::array<Zugpunkt, 2 * PlotBreite> punkte_;
  std::size_t anzahl_ = 0;
};

}  // namespace velmora
