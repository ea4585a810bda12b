// Zeichenflaeche: what the chart layers draw through. The layers place everything in chart units
// (the 832 × 507 chart, y downwards, a unit the width of a pixel of the chart at scale 1); each
// back end turns that into its output: Leinwand into the pixels of a Bitmap with the semantics
// of the Windows canvas the charts were designed on, Vektorflaeche into cairo paths and text
// (PDF, SVG, an image of any size). The drawing state is a pen (colour, width 1 or 2,
// solid/dash/dot, copy or mask mode), a brush (colour, solid or clear), a font colour and a pen
// position.
#pragma once

#include <span>
#include <string_view>

#include "charts/bitmap.h"
#include "charts/spaltenflaeche.h"

namespace velmora {

enum class StiftStil { Voll, Gestrichelt, Gepunktet };
enum class StiftModus { Kopieren, Maske };  // Maske: new pixel = old pixel AND pen colour
enum class PinselStil { Voll, Leer };

struct Punkt {
  int x;
  int y;
};
// A point of a curve where it truly lies, between pixels.
struct PunktGenau {
  double x;
  double y;
};

struct Stift {
  velmora::Farbe Farbe = kSchwarz;
  int Breite = 1;  // 1 or 2; styles apply to width 1 only
  StiftStil Stil = StiftStil::Voll;
  StiftModus Modus = StiftModus::Kopieren;
};

struct Pinsel {
  velmora::Farbe Farbe = kWeiss;
  PinselStil Stil = PinselStil::Voll;
};

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;

  velmora::Stift Stift;
  velmora::Pinsel Pinsel;
  Farbe Schriftfarbe = kSchwarz;

  // A line from (x1, y1) up to but not including (x2, y2), its pattern starting anew: the grids'
  // lines and ticks. The same as MoveTo(x1, y1), LineTo(x2, y2).
  void Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Sets the pen position and restarts the pattern.
  virtual void MoveTo(int x, int y) = 0;
  // Paints from the pen position up to but not including (x, y); the pen then stands at (x, y).
  // Width 2 covers the square (x..x+1, y..y+1) at every point of the path. Dash is 18 on / 6 off,
  // dot 3 on / 3 off, counted along the path and restarted by MoveTo; the gaps take the brush
  // colour when the brush is solid and stay untouched when it is clear.
  virtual void LineTo(int x, int y) = 0;
  // A piece of a curve from the pen position through each point in turn, given twice: rounded to
  // pixels and where the points truly lie; each back end draws the one it can show. Curves reach
  // it through Kurvenzug.
  virtual void Kurve(std::span<const Punkt> pixel, std::span<const PunktGenau> genau) = 0;
  // MoveTo for a curve: the pen stands at the point from now on.
  virtual void KurveAnsetzen(Punkt pixel, PunktGenau genau) = 0;
  // Pinsel colour over [l, r) × [t, b).
  virtual void FillRect(int l, int t, int r, int b) = 0;
  // Outline with the pen inside the box [l, r) × [t, b), filled with the brush when it is solid.
  virtual void Ellipse(int l, int t, int r, int b) = 0;
  // The strokes of an area in the pen's mode (copy or mask), each in its column's colour.
  virtual void Flaeche(const Spaltenflaeche& flaeche) = 0;
  // UTF-8 text with its top-left corner at (x, y); with a solid brush the text's cell (advance
  // width × line height) is filled with the brush colour first.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Advance width in chart units, the same on every back end, so labels are placed alike.
  virtual int TextWidth(std::string_view text) const = 0;
};

}  // namespace velmora
