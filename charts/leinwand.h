// Leinwand: the raster back end of Zeichenflaeche, drawing into a Bitmap with the semantics of the
// Windows canvas that the charts were designed on (a pen walking from point to point). Everything
// is clipped to the bitmap.
//
// A canvas draws at an integer scale k (1 to 4, for print and export): the layers keep their
// coordinates of the 832 × 507 chart, and the canvas multiplies every coordinate, pen width,
// dash and dot length and stamp by k, and draws its labels in a font of 11·k pixels. TextWidth
// answers in chart units (the 11-pixel font), so a label is placed at k times its place on the
// chart at scale 1. At k = 1 nothing is multiplied and every pixel is that of the chart.
//
// Held to an Ausschnitt (Beschneiden), it paints only the pixels of that rectangle, and of a line
// only the stamps of its pen at the rectangle's points: the same pixels as the whole drawing
// with everything outside them left untouched.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "charts/bitmap.h"
#include "charts/spaltenflaeche.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

class Schrift;

// The pixels [l, r) × [t, b) of a bitmap that a drawing call may paint.
struct Pixelgrenze {
  int l;
  int t;
  int r;
  int b;
};

class Leinwand final : public Zeichenflaeche {
 public:
  Leinwand(Bitmap& bitmap, const Schrift& schrift) : Leinwand(bitmap, schrift, schrift, 1) {}
  // At scale `massstab` on a bitmap that many times the chart's size; `masse` is the 11-pixel font
  // that places the labels, `glyphen` the font of 11 · massstab pixels that draws them.
  Leinwand(Bitmap& bitmap, const Schrift& masse, const Schrift& glyphen, int massstab)
      : bitmap_(bitmap), schrift_(masse), glyphen_(glyphen), k_(massstab), grenze_(GrenzeFuer(0)) {}

  std::optional<Ausschnitt> Beschneiden(std::optional<Ausschnitt> ausschnitt) override;
  void Linienzug(std::span<const Zugpunkt> punkte, const velmora::Stift& stift) override;
  void FillRect(int l, int t, int r, int b, Farbe farbe) override;
  void Ellipse(int l, int t, int r, int b, const velmora::Stift& rand, std::optional<Farbe> fuellung) override;
  void Flaeche(const Spaltenflaeche& flaeche) override;
  void FlaecheUeber(const Spaltenflaeche& flaeche, const Spaltenflaeche& darunter) override;
  void TextOut(int x, int y, std::string_view text, const Schreibweise& weise) override;
  // In chart units, whatever the scale.
  int TextWidth(std::string_view text) const override;

  Bitmap& Ziel() { return bitmap_; }
  int Massstab() const { return k_; }

 private:
  // The pen's walk: the polyline is MoveTo at its first point and LineTo at each further one,
  // with the pen of the call in stift_.
  void MoveTo(int x, int y) {
    stiftX_ = Skaliert(x);
    stiftY_ = Skaliert(y);
    musterWeg_ = stift_.Musterbeginn;
  }
  // What a call may paint: the bitmap, or the Ausschnitt in bitmap pixels with the stamp of a
  // pen `breite` pixels wide hanging right and below its last points (0 for fills and labels).
  Pixelgrenze GrenzeFuer(int breite) const;
  // The strokes of `flaeche` at scale 1, row by row; over those of `darunter`, when given, in
  // the AND of both columns' colours.
  void Zeilenweise(const Spaltenflaeche& flaeche, const Spaltenflaeche* darunter);
  // Bresenham.
  void LineTo(int x, int y) {
    if (Kurvenstueck(x, y)) return;
    if (k_ == 1) return LinieAllgemein(x, y);
    LinieSkaliert(x, y);
  }
  // LineTo each point after the first in turn, so that a solid pen on a curve inside the bitmap
  // is checked once a piece (Stueck), not at every point.
  void Folge(std::span<const Zugpunkt> punkte);
  void Stueck(std::span<const Zugpunkt> zug);
  // Short lines inline, the grids' ticks and single curve segments: a solid pen of width 1 or 2
  // on a path whose stamps all lie inside the bitmap needs neither clipping nor
  // pattern per point. False, with nothing done, for every other line, which LinieAllgemein
  // draws, and for horizontal and vertical lines longer than kKurzeLinie, such as the grid
  // lines, which it paints faster as rectangles.
  static constexpr int kKurzeLinie = 8;
  bool Kurvenstueck(int x, int y);
  // The line to (x, y) in bitmap pixels, every length of the pen multiplied by the scale.
  void LinieAllgemein(int x, int y);
  // LineTo at a scale above 1, to (x, y) in chart units. A dashed or dotted line walks the path
  // of scale 1 and paints each of its pixels as a k × k block, so that its pattern is that of
  // scale 1 enlarged whichever way the line runs; every other line walks the enlarged path with
  // a k times wider pen. The pattern is counted in pixels of scale 1 either way.
  void LinieSkaliert(int x, int y);
  // A chart coordinate in bitmap pixels. Absurd coordinates are held far outside the bitmap, so
  // that the product cannot overflow.
  int Skaliert(int v) const {
    constexpr int kGrenze = 1 << 28;
    if (k_ == 1) return v;
    return std::clamp(v, -kGrenze, kGrenze) * k_;
  }
  // Whether the pen draws the curves' way: at scale 1, solid (or 2 wide, where styles do not
  // apply), width 1 or 2.
  bool Kurvenstift() const {
    return k_ == 1 && (stift_.Breite == 2 || (stift_.Breite == 1 && stift_.Stil == StiftStil::Voll));
  }
  // Stamps the path from (x0, y0) up to, not including, (x, y) with such a pen; every stamp
  // lies inside grenze_. The pen position and the pattern are the caller's.
  void Pfad(int x0, int y0, int x, int y);
  // Blends the glyphs of `text` in `farbe` onto the pixels `grenze` of `ziel`, the pen at (x, y).
  void Glyphen(Bitmap& ziel, const Pixelgrenze& grenze, int x, int y, std::string_view text,
               Farbe farbe) const;
  // The pixels of the cell of a label on `grund`, or nullptr when its glyphs reach out of the
  // cell (those pixels are blended with what lies beside it).
  const Bitmap* Zelle(std::string_view text, int breite, int hoehe, Farbe grund, Farbe schrift);

  // A label on a filled cell is the same block of pixels wherever it stands, and the charts
  // draw the same few dozen labels every time: each is drawn once into a cell of its own and
  // copied from there. A cell is kept with the colours it was drawn in.
  struct Beschriftung {
    Farbe grund;
    Farbe schrift;
    std::optional<Bitmap> zelle;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Beschriftung, TextHash, std::equal_to<>> beschriftungen_;

  Bitmap& bitmap_;
  const Schrift& schrift_;
  const Schrift& glyphen_;
  int k_;
  std::optional<Ausschnitt> ausschnitt_;
  Pixelgrenze grenze_;  // what the polyline being drawn may paint, for its pen
  velmora::Stift stift_;  // the pen of the polyline being drawn
  int stiftX_ = 0;  // in bitmap pixels
  int stiftY_ = 0;
  std::int64_t musterWeg_ = 0;  // path points drawn since MoveTo: where a pattern stands
};

inline bool Leinwand::Kurvenstueck(int x, int y) {
  const int x0 = stiftX_, y0 = stiftY_, w = stift_.Breite;
  if (!Kurvenstift()) return false;
  if (std::min(x0, x) < grenze_.l || std::min(y0, y) < grenze_.t || std::max(x0, x) > grenze_.r - w ||
      std::max(y0, y) > grenze_.b - w)
    return false;
  const int dx = x > x0 ? x - x0 : x0 - x, dy = y > y0 ? y - y0 : y0 - y;
  if ((dx == 0 || dy == 0) && std::max(dx, dy) > kKurzeLinie) return false;
  Pfad(x0, y0, x, y);
  stiftX_ = x;
  stiftY_ = y;
  musterWeg_ += std::max(dx, dy);
  return true;
}

inline void Leinwand::Pfad(int x0, int y0, int x, int y) {
  // Bresenham; the path points are max(dx, dy), the end point not among them.
  const int breite = bitmap_.Breite();
  const int dx = x > x0 ? x - x0 : x0 - x, dy = y > y0 ? y0 - y : y - y0;
  const int schritte = std::max(dx, -dy);
  if (schritte == 0) return;
  const std::ptrdiff_t sx = x0 < x ? 1 : -1, sy = y0 < y ? breite : -std::ptrdiff_t{breite};
  const Farbe farbe = stift_.Farbe;
  const bool breit = stift_.Breite == 2;
  Farbe* p = bitmap_.Daten() + static_cast<std::ptrdiff_t>(y0) * breite + x0;
  // The stamp at each path point; most curve segments are one column wide and one point long.
  const auto stempel = [&] {
    p[0] = farbe;
    if (breit) p[1] = p[breite] = p[breite + 1] = farbe;
  };
  stempel();
  for (int k = 1, err = dx + dy; k < schritte; ++k) {
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, p += sx;
    if (e2 <= dx) err += dx, p += sy;
    stempel();
  }
}

}  // namespace velmora
