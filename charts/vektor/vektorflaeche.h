// Vektorflaeche: the vector back end of Zeichenflaeche. Lines, curves and areas become cairo
// paths, labels text in the chart font, so the chart is sharp at any size: in a PDF or SVG file,
// on paper, or in an anti-aliased image of any number of pixels (vektorausgabe.h). The caller's
// transform on the cairo context maps chart units to the target.
//
// A pixel of the raster chart covers the unit square right and below its coordinates, so lines
// run through the middle of the pixels the raster back end paints: a pen of width w is offset by
// w/2 to the right and down. The area drawn in mask mode (the Moon's shade over the dark-sky
// stretches) is worked out exactly against the last area drawn in copy mode, so that no blend
// mode is needed that a file format lacks.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "charts/zeichenflaeche.h"

typedef struct _cairo cairo_t;

namespace velmora {

class Schrift;
struct Saeule;  // an area's strokes of one column where they truly lie

class Vektorflaeche final : public Zeichenflaeche {
 public:
  // Draws onto `cr` (which must outlive it); `masse` is the 11-pixel font that places the labels
  // as on the raster chart.
  Vektorflaeche(cairo_t* cr, const Schrift& masse);
  ~Vektorflaeche() override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Kurve(std::span<const Punkt> pixel, std::span<const PunktGenau> genau) override;
  void KurveAnsetzen(Punkt pixel, PunktGenau genau) override;
  void FillRect(int l, int t, int r, int b) override;
  void Ellipse(int l, int t, int r, int b) override;
  void Flaeche(const Spaltenflaeche& flaeche) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) const override;

 private:
  // Strokes the current path with the pen: its colour, width, pattern from musterWeg_ on (the
  // gaps in the brush colour when the brush is solid), in its mode.
  void Strich();
  double Versatz() const;  // half the pen's width

  cairo_t* cr_;
  const Schrift& schrift_;
  PunktGenau stift_{0, 0};
  double musterWeg_ = 0;
  // The last area drawn in copy mode (its strokes where they truly lie): what lies under an area
  // drawn in mask mode.
  std::unique_ptr<std::vector<Saeule>> unterlage_;
};

}  // namespace velmora
