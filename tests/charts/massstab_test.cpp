// The canvas at scale 2 against scale 1: every length of the drawing doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "charts/bitmap.h"
#include "charts/leinwand.h"
#include "charts/schrift.h"
#include "tests/support/test_schrift.h"

namespace velmora {
namespace {

using test::TestSchrift;

const Schrift& DoppelSchrift() {
  static const Schrift schrift = [] {
    auto s = Schrift::Laden(kDebianSchriftdatei, 2 * Schrift::kPixel);
    if (!s) throw std::runtime_error(s.Meldung());
    return std::move(*s);
  }();
  return schrift;
}

constexpr Farbe kRot = Rgb(255, 0, 0);
constexpr Farbe kBlau = Rgb(0, 0, 255);
constexpr Farbe kGrau = Rgb(128, 128, 128);

// Axis-parallel lines of every pen, running off the bitmap so that no end point shows, and a
// filled rectangle: at scale 2 each pixel of scale 1 is a 2 × 2 block of its colour. A pen width,
// dash, dot or gap left at its scale-1 length breaks a block, whichever way the line runs.
void Zeichne(Leinwand& c) {
  c.FillRect(5, 30, 25, 38, Rgb(250, 250, 200));
  struct Linie {
    int breite;
    StiftStil stil;
    Farbe farbe;
    int x1, y1, x2, y2;
  };
  const Linie linien[] = {
      {1, StiftStil::Voll, kGrau, -3, 2, 80, 2},         {2, StiftStil::Voll, kRot, -3, 5, 80, 5},
      {1, StiftStil::Gestrichelt, kBlau, -7, 9, 80, 9},  {1, StiftStil::Gepunktet, kRot, -4, 12, 80, 12},
      {1, StiftStil::Voll, kGrau, 40, -2, 40, 50},       {2, StiftStil::Voll, kBlau, 44, 50, 44, -2},
      {1, StiftStil::Gestrichelt, kRot, 50, -5, 50, 50}, {1, StiftStil::Gepunktet, kBlau, 55, 50, 55, -1},
  };
  for (const Linie& l : linien) {
    const std::optional<Farbe> luecken = l.stil == StiftStil::Gepunktet ? std::nullopt : std::optional(kWeiss);
    c.Linie(l.x1, l.y1, l.x2, l.y2, {l.farbe, l.breite, l.stil, luecken});
  }
}

TEST(Massstab, LinienUndFlaechenVerdoppelt) {
  Bitmap einfach(64, 40), doppelt(128, 80);
  Leinwand c1(einfach, TestSchrift());
  Leinwand c2(doppelt, TestSchrift(), DoppelSchrift(), 2);
  Zeichne(c1);
  Zeichne(c2);
  for (int y = 0; y < einfach.Hoehe(); ++y)
    for (int x = 0; x < einfach.Breite(); ++x)
      for (int d : {0, 1, 80, 81})  // the four pixels of the block
        ASSERT_EQ(doppelt.Pixel(2 * x + d % 2, 2 * y + d / 80), einfach.Pixel(x, y))
            << "x " << x << " y " << y;
}

// A label keeps its place in chart units: its width answers at scale 1, and its ink starts and
// ends about twice as far from the origin as at scale 1 (the glyphs are drawn at 22 pixels, not
// enlarged, so only about).
TEST(Massstab, BeschriftungAnDoppelterStelle) {
  Bitmap einfach(120, 40), doppelt(240, 80);
  Leinwand c1(einfach, TestSchrift());
  Leinwand c2(doppelt, TestSchrift(), DoppelSchrift(), 2);
  EXPECT_EQ(c2.TextWidth("15:00"), c1.TextWidth("15:00"));
  c1.TextOut(30, 10, "15:00", {});
  c2.TextOut(30, 10, "15:00", {});
  const auto tinte = [](const Bitmap& b) {
    int links = b.Breite(), rechts = -1, oben = b.Hoehe(), unten = -1;
    for (int y = 0; y < b.Hoehe(); ++y)
      for (int x = 0; x < b.Breite(); ++x)
        if (b.Pixel(x, y) != kWeiss)
          links = std::min(links, x), rechts = std::max(rechts, x), oben = std::min(oben, y),
          unten = std::max(unten, y);
    return std::array<int, 4>{links, rechts, oben, unten};
  };
  const auto a = tinte(einfach), b = tinte(doppelt);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], 2 * a[i], 3) << i;
}

// An ellipse (the Great Red Spot's mark) keeps its box: outline on all four sides, two pixels
// thick for a pen of width 1.
TEST(Massstab, EllipseImDoppeltenKasten) {
  Bitmap doppelt(60, 60);
  Leinwand c(doppelt, TestSchrift(), DoppelSchrift(), 2);
  c.Ellipse(5, 5, 15, 11, {kRot}, std::nullopt);  // [10, 30) × [10, 22)
  EXPECT_EQ(doppelt.Pixel(10, 16), kRot);
  EXPECT_EQ(doppelt.Pixel(11, 16), kRot);
  EXPECT_EQ(doppelt.Pixel(9, 16), kWeiss);
  EXPECT_EQ(doppelt.Pixel(29, 16), kRot);
  EXPECT_EQ(doppelt.Pixel(30, 16), kWeiss);
  EXPECT_EQ(doppelt.Pixel(20, 10), kRot);
  EXPECT_EQ(doppelt.Pixel(20, 21), kRot);
  EXPECT_EQ(doppelt.Pixel(20, 22), kWeiss);
  EXPECT_EQ(doppelt.Pixel(20, 16), kWeiss);
}

}  // namespace
}  // namespace velmora
