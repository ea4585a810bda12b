/*
 * Draws a layer through canvas into bild and judges the result by reading pixels back, against
 * plain white or against a reference bitmap drawn with the same font.
 */
#include "tafel.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "sky/achse.h"

namespace velmora::test {

const Schrift& Font() {
  static const Schrift schrift = [] {
    std::string fehler;
    std::optional<Schrift> s = Schrift::Laden(fehler);
    if (!s) throw std::runtime_error(fehler);
    return std::move(*s);
  }();
  return schrift;
}

// Members initialise in declaration order, so bild has to stay declared before canvas, which is
// built on it.
Tafel::Tafel(int j)
    : jahr(j), bereich(ZeitraumSetzen(0, j)), bild(BildBreite, BildHoehe), canvas(bild, Font()) {}

void Tafel::Zeichne(Schicht schicht, int objekt) {
  schicht(canvas, Lage{tabellen, bereich, Zeitskala::Mez, objekt, jahr});
}

bool Tafel::Weiss(int x1, int y1, int x2, int y2) const {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (bild.Pixel(x, y) != kWeiss) return false;
  return true;
}

bool Tafel::ZeigtText(int x, int y, std::string_view text) const {
  Bitmap soll(BildBreite, BildHoehe);
  Leinwand c(soll, Font());
  c.TextOut(x, y, text);
  const int breite = c.TextWidth(text);
  for (int yy = y; yy < y + Font().Zeilenhoehe(); ++yy)
    for (int xx = x; xx < x + breite; ++xx)
      if (bild.Pixel(xx, yy) != soll.Pixel(xx, yy)) return false;
  // Text of zero width compares no pixels at all, so it counts as not shown.
  return breite > 0;
}

}  // namespace velmora::test
