// Zeichenflaeche: what the chart layers draw through. The layers place everything in chart units
// (the 832 × 507 chart, y downwards, a unit the width of a pixel of the chart at scale 1); each
// back end turns that into its output: Leinwand into the pixels of a Bitmap with the semantics
// of the Windows canvas the charts were designed on, Vektorflaeche into cairo paths and text
// (PDF, SVG, an image of any size).
//
// Every call says how it draws (the pen of a line, the colour of a fill, the colours of a
// label); a surface keeps no drawing state, so no layer depends on what the one before it left.
// The one exception is scoped: a layer holds its drawing to a rectangle with a Beschnitt, which
// gives the surface back as it found it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "charts/bitmap.h"
#include "charts/spaltenflaeche.h"

namespace velmora {

enum class StiftStil { Voll, Gestrichelt, Gepunktet };

struct Punkt {
  int x;
  int y;
};
// A point where it truly lies, between pixels.
struct PunktGenau {
  double x;
  double y;
};

// A point of a polyline, given twice: the pixel that decides (what the raster chart paints, and
// where a layer decides whether the point lies inside the plot) and where it truly lies (what a
// vector output draws). Each back end draws the one it can show.
struct Zugpunkt {
  Punkt Pixel;
  PunktGenau Genau;
};
// A point on a pixel: both the same.
constexpr Zugpunkt AufPixel(int x, int y) { return {{x, y}, {static_cast<double>(x), static_cast<double>(y)}}; }

struct Stift {
  constexpr Stift(velmora::Farbe farbe = kSchwarz, int breite = 1, StiftStil stil = StiftStil::Voll,
                  std::optional<velmora::Farbe> luecken = std::nullopt, int musterbeginn = 0)
      : Farbe(farbe), Breite(breite), Stil(stil), Luecken(luecken), Musterbeginn(musterbeginn) {}

  velmora::Farbe Farbe = kSchwarz;
  int Breite = 1;  // 1 or 2; styles apply to width 1 only
  StiftStil Stil = StiftStil::Voll;
  // The gaps of a dashed or dotted line: painted in this colour, or left untouched without one.
  std::optional<velmora::Farbe> Luecken;
  // Where the pattern stands at the first point, in path points: a line that goes on from
  // another in a new style keeps that line's pattern running.
  int Musterbeginn = 0;

  friend constexpr bool operator==(const Stift&, const Stift&) = default;
};

// A label's colours: its glyphs, and its cell (advance width × line height) filled first when
// `Grund` is given.
struct Schreibweise {
  Farbe Schrift = kSchwarz;
  std::optional<Farbe> Grund = kWeiss;
};

// A rectangle of the chart that drawing is held to: the points of columns Links..Rechts and rows
// Oben..Unten, both ends included. A line keeps the whole stamp of its pen at each of these
// points (the stamp hangs right and below its point), so a 2-pixel curve on the right or
// bottom edge stays as thick as elsewhere; fills, areas and labels keep the rectangle's pixels.
struct Ausschnitt {
  int Links;
  int Oben;
  int Rechts;
  int Unten;

  friend constexpr bool operator==(const Ausschnitt&, const Ausschnitt&) = default;
};

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;

  // Holds what is drawn from now on to `ausschnitt`, or to the whole surface with nullopt;
  // returns the one held before. Layers set it through Beschnitt.
  virtual std::optional<Ausschnitt> Beschneiden(std::optional<Ausschnitt> ausschnitt) = 0;

  // A polyline from the first point through each in turn, up to but not including the last
  // (Bresenham on the raster chart; one point paints nothing). Width 2 covers the square
  // (x..x+1, y..y+1) at every point of the path. Dash is 18 on / 6 off, dot 3 on / 3 off, counted
  // along the path from the first point (Stift::Musterbeginn).
  virtual void Linienzug(std::span<const Zugpunkt> punkte, const Stift& stift) = 0;
  // A line from (x1, y1) up to but not including (x2, y2): the grids' lines and ticks.
  void Linie(int x1, int y1, int x2, int y2, const Stift& stift) {
    const Zugpunkt punkte[] = {AufPixel(x1, y1), AufPixel(x2, y2)};
    Linienzug(punkte, stift);
  }
  // `farbe` over [l, r) × [t, b).
  virtual void FillRect(int l, int t, int r, int b, Farbe farbe) = 0;
  // Outline with `rand` inside the box [l, r) × [t, b), filled with `fuellung` when given.
  virtual void Ellipse(int l, int t, int r, int b, const Stift& rand, std::optional<Farbe> fuellung) = 0;
  // The strokes of an area, each in its column's colour, over what lies below.
  virtual void Flaeche(const Spaltenflaeche& flaeche) = 0;
  // The strokes of `flaeche` over those of `darunter`: where both cover a pixel, in the AND of
  // their columns' colours (what shows through a tinted glass), elsewhere in flaeche's. Here as
  // the area and then the overlap over it; the raster paints each pixel once.
  virtual void FlaecheUeber(const Spaltenflaeche& flaeche, const Spaltenflaeche& darunter) {
    Flaeche(flaeche);
    Flaeche(Spaltenflaeche::Schnitt(flaeche, darunter));
  }
  // UTF-8 text with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, std::string_view text, const Schreibweise& weise) = 0;
  // Advance width in chart units, the same on every back end, so labels are placed alike.
  virtual int TextWidth(std::string_view text) const = 0;
};

// Everything drawn on the surface while a Beschnitt lives stays inside its rectangle; then the
// surface is held as before.
class Beschnitt {
 public:
  Beschnitt(Zeichenflaeche& c, Ausschnitt ausschnitt) : c_(c), vorher_(c.Beschneiden(ausschnitt)) {}
  ~Beschnitt() { c_.Beschneiden(vorher_); }
  Beschnitt(const Beschnitt&) = delete;
  Beschnitt& operator=(const Beschnitt&) = delete;

 private:
  Zeichenflaeche& c_;
  std::optional<Ausschnitt> vorher_;
};

}  // namespace velmora
