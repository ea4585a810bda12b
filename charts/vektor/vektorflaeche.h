// Vektorflaeche: the vector back end of Zeichenflaeche. Lines, curves and areas become cairo
// paths, labels text in the chart font, so the chart is sharp at any size: in a PDF or SVG file,
// on paper, or in an anti-aliased image of any number of pixels (vektorausgabe.h). The caller's
// transform on the cairo context maps chart units to the target.
//
// A pixel of the raster chart covers the unit square right and below its coordinates, so lines
// run through the middle of the pixels the raster back end paints: a pen of width w is offset by
// w/2 to the right and down. Every surface is drawn by one Vektorflaeche, which strokes what
// it gathered when it is destroyed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "charts/zeichenflaeche.h"

typedef struct _cairo cairo_t;

namespace velmora {

class Schrift;

class Vektorflaeche final : public Zeichenflaeche {
 public:
  // Draws onto `cr` (which must outlive it); `masse` is the 11-pixel font that places the labels
  // as on the raster chart.
  Vektorflaeche(cairo_t* cr, const Schrift& masse);
  ~Vektorflaeche() override;

  std::optional<Ausschnitt> Beschneiden(std::optional<Ausschnitt> ausschnitt) override;
  void Linienzug(std::span<const Zugpunkt> punkte, const Stift& stift) override;
  void FillRect(int l, int t, int r, int b, Farbe farbe) override;
  void Ellipse(int l, int t, int r, int b, const Stift& rand, std::optional<Farbe> fuellung) override;
  void Flaeche(const Spaltenflaeche& flaeche) override;
  void TextOut(int x, int y, std::string_view text, const Schreibweise& weise) override;
  int TextWidth(std::string_view text) const override;

 private:
  // Strokes the current path with `stift`: its colour, width and pattern (the gaps in their
  // colour when it has one).
  void Strich(const Stift& stift);
  // Strokes the polylines gathered so far, if any.
  void Ziehen();
  // Held to the Ausschnitt, if one is set, for a pen `breite` units wide (1 for fills and
  // labels): the clip goes on before the path is made; Freigeben takes it off again. The lines of
  // a gathered path share their pen, and so their clip.
  void Schneiden(int breite);
  void Freigeben();
  // TextOut within the clip.
  void Beschriften(int x, int y, std::string_view text, const Schreibweise& weise);

  cairo_t* cr_;
  const Schrift& schrift_;
  // Polylines drawn one after another with the same pen (a grid's lines and ticks, a curve's
  // strokes) are gathered into one path and stroked at once, when the pen changes or anything
  // else is drawn: one stroke instead of hundreds, painting the same.
  std::optional<Stift> offen_;
  std::optional<Ausschnitt> ausschnitt_;
};

}  // namespace velmora
