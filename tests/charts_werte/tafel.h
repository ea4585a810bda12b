// Test bench for one value chart: a white chart bitmap with its canvas and the label font, and a
// year's range and tables to draw from.
#pragma once

#include <string_view>

#include "charts/bitmap.h"
#include "charts/leinwand.h"
#include "charts/lage.h"
#include "charts/schrift.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora::test {

inline constexpr Farbe kGruen = Rgb(0, 128, 0);
inline constexpr Farbe kSilber = Rgb(192, 192, 192);
inline constexpr Farbe kGrau = Rgb(128, 128, 128);

// The label font, loaded once for all tests.
const Schrift& Font();

using Schicht = void (*)(Leinwand&, const Lage&);

struct Tafel {
  explicit Tafel(int jahr);

  // Draws one layer or grid for object `objekt` (0 Moon … 9 own object).
  void Zeichne(Schicht schicht, int objekt);
  Farbe At(int x, int y) const { return bild.Pixel(x, y); }
  // True when no pixel of columns x1..x2 and rows y1..y2 (inclusive) differs from white.
  bool Weiss(int x1, int y1, int x2, int y2) const;
  // True when the cell of `text` at top-left (x, y) looks exactly as the text alone drawn there
  // in black on white.
  bool ZeigtText(int x, int y, std::string_view text) const;

  int jahr;
  Zeitraum bereich;
  Jahrestabellen tabellen;
  Bitmap bild;
  Leinwand canvas;
};

// Appends a row at JahrAnfang + tag.
template <class Tab, class Z>
void NeueZeile(Tab& tab, const Zeitraum& z, double tag, Z zeile) {
  zeile.Datum = z.JahrAnfang + tag;
  tab.Anhaengen(zeile);
}

}  // namespace velmora::test
