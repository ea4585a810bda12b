#include "charts/leinwand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/test_schrift.h"

namespace velmora {
namespace {

using test::TestSchrift;

constexpr Farbe kRot = Rgb(255, 0, 0);
constexpr Farbe kBlau = Rgb(0, 0, 255);
constexpr Farbe kGruen = Rgb(0, 160, 0);

using Punkte = std::set<std::pair<int, int>>;

// The pixels that differ from white.
Punkte Gemalt(const Bitmap& b) {
  Punkte p;
  for (int y = 0; y < b.Hoehe(); ++y)
    for (int x = 0; x < b.Breite(); ++x)
      if (b.Pixel(x, y) != kWeiss) p.insert({x, y});
  return p;
}

Punkte Rechteck(int l, int t, int r, int b) {
  Punkte p;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) p.insert({x, y});
  return p;
}

TEST(LeinwandLinie, MaltAnfangNichtEndpunktUndBleibtNaheDerGeraden) {
  struct Fall { int x0, y0, x1, y1; };
  const Fall faelle[] = {
      {5, 5, 15, 5}, {15, 5, 5, 5},  {5, 5, 5, 15},  {5, 15, 5, 5},    // axis-parallel
      {2, 3, 17, 9}, {17, 9, 2, 3},  {3, 2, 9, 17},  {9, 17, 3, 2},    // shallow and steep
      {4, 4, 14, 14}, {14, 4, 4, 14}, {1, 18, 18, 12}, {6, 6, 6, 6},   // diagonals, no length
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.x0 << "," << f.y0 << " -> " << f.x1 << "," << f.y1);
    Bitmap b(20, 20);
    Leinwand c(b, TestSchrift());
    c.MoveTo(f.x0, f.y0);
    c.LineTo(f.x1, f.y1);
    const Punkte p = Gemalt(b);
    const int dx = f.x1 - f.x0, dy = f.y1 - f.y0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(p.size(), static_cast<std::size_t>(n));  // one pixel per step of the major axis
    EXPECT_EQ(p.count({f.x1, f.y1}), 0u);
    EXPECT_EQ(p.count({f.x0, f.y0}), n > 0 ? 1u : 0u);
    for (const auto& [x, y] : p) {
      if (std::abs(dx) >= std::abs(dy))
        EXPECT_LE(std::abs(y - (f.y0 + double(x - f.x0) * dy / dx)), 0.5) << x << "," << y;
      else
        EXPECT_LE(std::abs(x - (f.x0 + double(y - f.y0) * dx / dy)), 0.5) << x << "," << y;
    }
  }
}

TEST(LeinwandLinie, StiftStehtAmEndpunktUndDieNaechsteLinieMaltIhn) {
  Bitmap b(12, 12);
  Leinwand c(b, TestSchrift());
  c.MoveTo(2, 2);
  c.LineTo(8, 2);
  c.LineTo(8, 8);
  const Punkte p = Gemalt(b);
  EXPECT_EQ(p.size(), 12u);
  EXPECT_EQ(p.count({8, 2}), 1u);
  EXPECT_EQ(p.count({8, 8}), 0u);
}

TEST(LeinwandLinie, BreiteZweiStempeltZweiMalZweiUndIgnoriertMuster) {
  struct Fall { int x0, y0, x1, y1; StiftStil stil; Punkte erwartet; };
  const Fall faelle[] = {
      {5, 5, 10, 5, StiftStil::Voll, Rechteck(5, 5, 11, 7)},   // stamp of (9,5) reaches x = 10
      {3, 9, 3, 3, StiftStil::Voll, Rechteck(3, 4, 5, 11)},    // upwards: (3,4)..(3,9) stamped
      {1, 2, 2, 2, StiftStil::Voll, Rechteck(1, 2, 3, 4)},     // a single point
      {0, 12, 40, 12, StiftStil::Gestrichelt, Rechteck(0, 12, 41, 14)},
      {0, 12, 40, 12, StiftStil::Gepunktet, Rechteck(0, 12, 41, 14)},
  };
  for (const auto& f : faelle) {
    Bitmap b(45, 16);
    Leinwand c(b, TestSchrift());
    c.Pinsel.Farbe = kBlau;
    c.Stift.Breite = 2;
    c.Stift.Stil = f.stil;
    c.MoveTo(f.x0, f.y0);
    c.LineTo(f.x1, f.y1);
    EXPECT_EQ(Gemalt(b), f.erwartet) << f.x0 << "," << f.y0 << " -> " << f.x1 << "," << f.y1;
    EXPECT_EQ(b.Pixel(f.x0, f.y0), kSchwarz);
  }
}

TEST(LeinwandLinie, StrichUndPunktLaengenMitLueckenJeNachPinsel) {
  struct Fall { StiftStil stil; int an, periode; PinselStil pinsel; Farbe luecke; };
  const Fall faelle[] = {
      {StiftStil::Gestrichelt, 18, 24, PinselStil::Voll, kBlau},
      {StiftStil::Gestrichelt, 18, 24, PinselStil::Leer, kWeiss},
      {StiftStil::Gepunktet, 3, 6, PinselStil::Voll, kBlau},
      {StiftStil::Gepunktet, 3, 6, PinselStil::Leer, kWeiss},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "an " << f.an << ", Pinsel " << static_cast<int>(f.pinsel));
    Bitmap b(70, 30);
    Leinwand c(b, TestSchrift());
    c.Stift.Farbe = kRot;
    c.Stift.Stil = f.stil;
    c.Pinsel.Farbe = kBlau;
    c.Pinsel.Stil = f.pinsel;
    c.MoveTo(0, 1);
    c.LineTo(60, 1);
    for (int x = 0; x < 60; ++x) EXPECT_EQ(b.Pixel(x, 1), x % f.periode < f.an ? kRot : f.luecke) << x;
    EXPECT_EQ(b.Pixel(60, 1), kWeiss);
    // Along a diagonal the pattern counts path pixels, not length.
    c.MoveTo(0, 3);
    c.LineTo(26, 29);
    for (int k = 0; k < 26; ++k) EXPECT_EQ(b.Pixel(k, 3 + k), k % f.periode < f.an ? kRot : f.luecke) << k;
  }
}

TEST(LeinwandLinie, MusterLaeuftUeberLineToWeiterUndMoveToOderLinieStartetNeu) {
  Bitmap b(40, 4);
  Leinwand c(b, TestSchrift());
  c.Stift.Farbe = kRot;
  c.Stift.Stil = StiftStil::Gestrichelt;
  c.Pinsel.Farbe = kBlau;
  c.MoveTo(0, 0);
  c.LineTo(10, 0);
  c.LineTo(30, 0);
  EXPECT_EQ(b.Pixel(17, 0), kRot);
  EXPECT_EQ(b.Pixel(18, 0), kBlau);
  EXPECT_EQ(b.Pixel(23, 0), kBlau);
  EXPECT_EQ(b.Pixel(24, 0), kRot);
  c.MoveTo(0, 2);
  c.LineTo(5, 2);
  c.MoveTo(5, 2);
  c.LineTo(30, 2);
  EXPECT_EQ(b.Pixel(22, 2), kRot);  // 18 pixels on from x = 5
  EXPECT_EQ(b.Pixel(23, 2), kBlau);
  EXPECT_EQ(b.Pixel(28, 2), kBlau);
  EXPECT_EQ(b.Pixel(29, 2), kRot);
  c.Linie(0, 3, 5, 3);
  c.Linie(5, 3, 30, 3);  // a line of its own: its pattern starts anew too
  EXPECT_EQ(b.Pixel(22, 3), kRot);
  EXPECT_EQ(b.Pixel(23, 3), kBlau);
  EXPECT_EQ(b.Pixel(28, 3), kBlau);
  EXPECT_EQ(b.Pixel(29, 3), kRot);
}

TEST(LeinwandLinie, MaskeVerUndetMitDerStiftfarbe) {
  constexpr Farbe kHellgruen = Rgb(192, 255, 128);
  constexpr Farbe kMond = Rgb(248, 200, 24);
  Bitmap b(20, 6);
  Leinwand c(b, TestSchrift());
  c.Pinsel.Farbe = kHellgruen;
  c.FillRect(10, 0, 20, 6);
  c.Pinsel.Farbe = kWeiss;
  c.Stift.Farbe = kMond;
  c.Stift.Modus = StiftModus::Maske;
  c.MoveTo(0, 1);
  c.LineTo(20, 1);
  EXPECT_EQ(b.Pixel(5, 1), Rgb(248, 200, 24));
  EXPECT_EQ(b.Pixel(15, 1), Rgb(192, 200, 0));
  c.LineTo(0, 1);  // masking twice with the same colour changes nothing more
  EXPECT_EQ(b.Pixel(15, 1), Rgb(192, 200, 0));
  // The gaps of a broken line take the white brush through the same mask: what lies below stays.
  c.Stift.Stil = StiftStil::Gepunktet;
  c.MoveTo(8, 3);
  c.LineTo(20, 3);
  EXPECT_EQ(b.Pixel(10, 3), Rgb(192, 200, 0));
  EXPECT_EQ(b.Pixel(11, 3), kHellgruen);
  EXPECT_EQ(b.Pixel(8, 3), kMond);
  c.Stift.Modus = StiftModus::Kopieren;
  c.Stift.Stil = StiftStil::Voll;
  c.MoveTo(0, 5);
  c.LineTo(20, 5);
  EXPECT_EQ(b.Pixel(15, 5), kMond);
}

bool GleicheBilder(const Bitmap& a, const Bitmap& b) {
  return a.Breite() == b.Breite() && a.Hoehe() == b.Hoehe() &&
         std::equal(a.Daten(), a.Daten() + a.Breite() * a.Hoehe(), b.Daten());
}

// Lines wholly inside the bitmap take shorter ways than clipped ones or masked ones, one line at
// a time or a whole curve at once. On white, masking with the pen colour gives the pen colour
// (once or many times over), so the masked polyline shows what the short ways must paint, for
// every direction and length of step.
TEST(LeinwandLinie, KurzeWegeMalenWieDerAllgemeine) {
  for (int breite : {1, 2}) {
    Bitmap einzeln(90, 70), zug(90, 70), allgemein(90, 70);
    Leinwand e(einzeln, TestSchrift()), z(zug, TestSchrift()), a(allgemein, TestSchrift());
    a.Stift.Modus = StiftModus::Maske;
    for (Leinwand* c : {&e, &z, &a}) c->Stift.Breite = breite, c->Stift.Farbe = kGruen, c->MoveTo(45, 35);
    unsigned zufall = 12345;
    const auto naechste = [&](int bis) {
      return static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % bis;
    };
    // Mostly steps of a curve, a column to the side and up to five rows up or down, now and then
    // a long jump across the bitmap.
    std::vector<Punkt> punkte;
    Punkt p{45, 35};
    for (int i = 0; i < 600; ++i) {
      if (i % 25 == 0)
        p = {naechste(89), naechste(69)};
      else
        p = {std::clamp(p.x + naechste(3) - 1, 0, 88), std::clamp(p.y + naechste(11) - 5, 0, 68)};
      punkte.push_back(p);
    }
    for (const Punkt& p : punkte) e.LineTo(p.x, p.y), a.LineTo(p.x, p.y);
    z.Linienzug(punkte);
    EXPECT_TRUE(GleicheBilder(einzeln, allgemein)) << "Breite " << breite;
    EXPECT_TRUE(GleicheBilder(zug, allgemein)) << "Breite " << breite;
  }
}

// An area paints the pixels its strokes would paint one by one with MoveTo and LineTo, in copy
// and in mask mode, with two strokes in a column that overlap, strokes beyond the top and the
// bottom, and columns beyond the right edge of a narrow bitmap.
TEST(LeinwandFlaechen, FlaecheWieEinzelneSenkrechteLinien) {
  for (StiftModus modus : {StiftModus::Kopieren, StiftModus::Maske}) {
    Bitmap flaeche(150, 60), linien(150, 60);
    Leinwand f(flaeche, TestSchrift()), s(linien, TestSchrift());
    for (Leinwand* c : {&f, &s}) {
      for (int x = 0; x < 150; x += 7) {
        c->Pinsel.Farbe = Rgb(128 + x % 128, 200, 96);
        c->FillRect(x, 0, x + 4, 60);
      }
      c->Stift.Modus = modus;
    }
    Spaltenflaeche area;
    unsigned zufall = 777;
    const auto naechste = [&](int bis) { return static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % bis; };
    for (int x = 2; x < 200; ++x) {
      if (x % 13 == 0) continue;  // a gap in the area
      const Farbe farbe = Rgb(248, 248 - x % 48, 248 - x % 224);
      s.Stift.Farbe = farbe;
      for (int k = 0; k < 1 + x % 2; ++k) {
        const int y0 = naechste(80) - 10, y1 = naechste(80) - 10;
        // The heights whose rows are y0 and y1.
        const int h0 = ZeileVonHoehe(0) - y0, h1 = ZeileVonHoehe(0) - y1;
        area.Spanne(x, {h0, double(h0)}, {h1, double(h1)}, farbe);
        s.MoveTo(x, y0);
        s.LineTo(x, y1);
      }
    }
    f.Flaeche(area);
    EXPECT_TRUE(GleicheBilder(flaeche, linien)) << (modus == StiftModus::Maske ? "Maske" : "Kopie");
  }
}

TEST(LeinwandFlaechen, FillRectOhneRechteUndUntereKante) {
  Bitmap b(12, 12);
  Leinwand c(b, TestSchrift());
  c.Pinsel.Farbe = kBlau;
  c.FillRect(2, 3, 7, 9);
  EXPECT_EQ(Gemalt(b), Rechteck(2, 3, 7, 9));
  EXPECT_EQ(b.Pixel(6, 8), kBlau);
  c.FillRect(9, 9, 9, 12);  // empty
  c.FillRect(11, 2, 9, 5);  // inverted
  c.Pinsel.Stil = PinselStil::Leer;
  c.FillRect(0, 0, 12, 12);
  EXPECT_EQ(Gemalt(b), Rechteck(2, 3, 7, 9));
}

TEST(LeinwandFlaechen, EllipseInnerhalbDerBoxRechtsUndUntenOhneKante) {
  struct Fall { int l, t, r, b, breite; };
  const Fall faelle[] = {
      {3, 2, 13, 8, 1},  {3, 2, 13, 8, 2},   {20, 10, 28, 14, 1},  // the ring of a GRS transit
      {4, 9, 21, 18, 1}, {4, 9, 21, 18, 2},  {24, 1, 25, 8, 1},    // odd sizes, one column
  };
  for (const auto& f : faelle) {
    for (PinselStil pinsel : {PinselStil::Voll, PinselStil::Leer}) {
      SCOPED_TRACE(testing::Message() << f.l << "," << f.t << "," << f.r << "," << f.b << " Breite "
                                      << f.breite << " Pinsel " << static_cast<int>(pinsel));
      Bitmap b(30, 20);
      Leinwand c(b, TestSchrift());
      c.Stift.Farbe = kRot;
      c.Stift.Breite = f.breite;
      c.Pinsel.Farbe = kBlau;
      c.Pinsel.Stil = pinsel;
      c.Ellipse(f.l, f.t, f.r, f.b);
      const Punkte p = Gemalt(b);
      int minX = 99, maxX = -1, minY = 99, maxY = -1;
      for (const auto& [x, y] : p) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        // mirror-symmetric in the box
        EXPECT_EQ(b.Pixel(f.l + f.r - 1 - x, y), b.Pixel(x, y)) << x << "," << y;
        EXPECT_EQ(b.Pixel(x, f.t + f.b - 1 - y), b.Pixel(x, y)) << x << "," << y;
      }
      EXPECT_EQ(minX, f.l);
      EXPECT_EQ(maxX, f.r - 1);
      EXPECT_EQ(minY, f.t);
      EXPECT_EQ(maxY, f.b - 1);
      const int mx = (f.l + f.r) / 2, my = (f.t + f.b) / 2;
      EXPECT_EQ(b.Pixel(f.l, my), kRot);
      for (int i = 1; i < f.breite; ++i) EXPECT_EQ(b.Pixel(f.l + i, my), kRot);  // wide pen inside
      if (f.r - f.l > 2 * f.breite + 1) {
        EXPECT_EQ(b.Pixel(mx, my), pinsel == PinselStil::Voll ? kBlau : kWeiss);
      }
      EXPECT_EQ(b.Pixel(f.l, f.t), f.r - f.l > 1 ? kWeiss : kRot);  // the corner lies outside
    }
  }
}

// The same drawing on a small bitmap and, shifted, inside a large one: the small bitmap must be
// exactly the large one's window, whatever crosses its four borders.
TEST(LeinwandRand, BeschneidetAnAllenVierRaendern) {
  constexpr int kDx = 30, kDy = 25;
  const auto zeichne = [](Leinwand& c, int ox, int oy) {
    c.Pinsel.Farbe = kGruen;
    c.TextOut(ox - 7, oy - 5, "Jupiter 12");
    c.TextOut(ox + 12, oy + 8, "Saturn");
    c.Pinsel.Farbe = kBlau;
    c.FillRect(ox - 8, oy + 12, ox + 30, oy + 40);  // over left, right and bottom
    c.Stift.Farbe = kRot;
    c.MoveTo(ox - 10, oy - 7);
    c.LineTo(ox + 27, oy + 20);  // in over the top, out over the right
    c.Stift.Stil = StiftStil::Gestrichelt;
    c.Pinsel.Farbe = kGruen;
    c.MoveTo(ox + 25, oy + 3);
    c.LineTo(ox - 6, oy + 9);  // right to left, both ends outside
    c.Stift.Stil = StiftStil::Voll;
    c.Stift.Breite = 2;
    c.MoveTo(ox + 19, oy - 5);
    c.LineTo(ox + 19, oy + 20);  // stamps hang over the right border
    c.MoveTo(ox - 3, oy + 15);
    c.LineTo(ox + 22, oy + 15);  // and over the bottom
    c.Stift.Breite = 1;
    c.Ellipse(ox - 6, oy - 4, ox + 8, oy + 6);
    c.Ellipse(ox + 14, oy + 10, ox + 26, oy + 22);
  };
  Bitmap gross(80, 66), klein(20, 16);
  Leinwand cg(gross, TestSchrift()), ck(klein, TestSchrift());
  zeichne(cg, kDx, kDy);
  zeichne(ck, 0, 0);
  for (int y = 0; y < klein.Hoehe(); ++y)
    for (int x = 0; x < klein.Breite(); ++x)
      ASSERT_EQ(klein.Pixel(x, y), gross.Pixel(x + kDx, y + kDy)) << x << "," << y;
  EXPECT_EQ(klein.Pixel(19, 0), kRot);    // the wide vertical line in the last column
  EXPECT_EQ(klein.Pixel(10, 15), kRot);   // the wide horizontal line in the last row
  EXPECT_EQ(klein.Pixel(0, 13), kBlau);   // the fill from beyond the left border
}

TEST(LeinwandRand, LinieWeitAusserhalbZaehltIhrMusterWeiter) {
  Bitmap b(40, 3);
  Leinwand c(b, TestSchrift());
  c.Stift.Stil = StiftStil::Gestrichelt;
  c.Pinsel.Farbe = kBlau;
  c.MoveTo(-20, 1);
  c.LineTo(-6, 1);  // 14 pixels, all outside
  c.LineTo(40, 1);  // goes on at 14: on up to x = -3, off -2..3, on 4..21, off 22..27
  EXPECT_EQ(b.Pixel(3, 1), kBlau);
  EXPECT_EQ(b.Pixel(4, 1), kSchwarz);
  EXPECT_EQ(b.Pixel(21, 1), kSchwarz);
  EXPECT_EQ(b.Pixel(22, 1), kBlau);
  EXPECT_EQ(b.Pixel(27, 1), kBlau);
  EXPECT_EQ(b.Pixel(28, 1), kSchwarz);
  c.Stift.Stil = StiftStil::Voll;
  c.MoveTo(-100000, 0);
  c.LineTo(100000, 0);
  EXPECT_EQ(b.Pixel(0, 0), kSchwarz);
  EXPECT_EQ(b.Pixel(39, 0), kSchwarz);
}

}  // namespace
}  // namespace velmora
