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

// The polyline through the pixels `punkte`.
void Zug(Leinwand& c, const std::vector<Punkt>& punkte, const Stift& stift) {
  std::vector<Zugpunkt> zug;
  for (const Punkt& p : punkte) zug.push_back(AufPixel(p.x, p.y));
  c.Linienzug(zug, stift);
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
    c.Linie(f.x0, f.y0, f.x1, f.y1, {});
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

TEST(LeinwandLinie, ZugMaltSeineInnerenPunkteUndNichtDenLetzten) {
  Bitmap b(12, 12);
  Leinwand c(b, TestSchrift());
  Zug(c, {{2, 2}, {8, 2}, {8, 8}}, {});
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
    c.Linie(f.x0, f.y0, f.x1, f.y1, {kSchwarz, 2, f.stil, kBlau});
    EXPECT_EQ(Gemalt(b), f.erwartet) << f.x0 << "," << f.y0 << " -> " << f.x1 << "," << f.y1;
    EXPECT_EQ(b.Pixel(f.x0, f.y0), kSchwarz);
  }
}

TEST(LeinwandLinie, StrichUndPunktLaengenMitLueckenInIhrerFarbeOderKlar) {
  struct Fall { StiftStil stil; int an, periode; std::optional<Farbe> luecken; Farbe luecke; };
  const Fall faelle[] = {
      {StiftStil::Gestrichelt, 18, 24, kBlau, kBlau},
      {StiftStil::Gestrichelt, 18, 24, std::nullopt, kWeiss},
      {StiftStil::Gepunktet, 3, 6, kBlau, kBlau},
      {StiftStil::Gepunktet, 3, 6, std::nullopt, kWeiss},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "an " << f.an << ", Lücken " << f.luecken.has_value());
    Bitmap b(70, 30);
    Leinwand c(b, TestSchrift());
    const Stift stift{kRot, 1, f.stil, f.luecken};
    c.Linie(0, 1, 60, 1, stift);
    for (int x = 0; x < 60; ++x) EXPECT_EQ(b.Pixel(x, 1), x % f.periode < f.an ? kRot : f.luecke) << x;
    EXPECT_EQ(b.Pixel(60, 1), kWeiss);
    // Along a diagonal the pattern counts path pixels, not length.
    c.Linie(0, 3, 26, 29, stift);
    for (int k = 0; k < 26; ++k) EXPECT_EQ(b.Pixel(k, 3 + k), k % f.periode < f.an ? kRot : f.luecke) << k;
  }
}

TEST(LeinwandLinie, MusterLaeuftImZugWeiterUndBeginntMitJedemZugNeu) {
  Bitmap b(40, 4);
  Leinwand c(b, TestSchrift());
  const Stift stift{kRot, 1, StiftStil::Gestrichelt, kBlau};
  Zug(c, {{0, 0}, {10, 0}, {30, 0}}, stift);
  EXPECT_EQ(b.Pixel(17, 0), kRot);
  EXPECT_EQ(b.Pixel(18, 0), kBlau);
  EXPECT_EQ(b.Pixel(23, 0), kBlau);
  EXPECT_EQ(b.Pixel(24, 0), kRot);
  c.Linie(0, 2, 5, 2, stift);
  c.Linie(5, 2, 30, 2, stift);  // a line of its own: its pattern starts anew
  EXPECT_EQ(b.Pixel(22, 2), kRot);  // 18 pixels on from x = 5
  EXPECT_EQ(b.Pixel(23, 2), kBlau);
  EXPECT_EQ(b.Pixel(28, 2), kBlau);
  EXPECT_EQ(b.Pixel(29, 2), kRot);
  // Begun 5 path points into the pattern, the second line goes on as the first one's would.
  c.Linie(0, 3, 5, 3, stift);
  c.Linie(5, 3, 30, 3, {kRot, 1, StiftStil::Gestrichelt, kBlau, 5});
  for (int x = 0; x < 30; ++x) EXPECT_EQ(b.Pixel(x, 3), b.Pixel(x, 0)) << x;
}

bool GleicheBilder(const Bitmap& a, const Bitmap& b) {
  return a.Breite() == b.Breite() && a.Hoehe() == b.Hoehe() &&
         std::equal(a.Daten(), a.Daten() + a.Breite() * a.Hoehe(), b.Daten());
}

// The path of a polyline as the raster semantics define it, written out plainly: Bresenham from
// each point to the next, the end point not among its points, each point stamped as a square of
// the pen's width.
void Referenzzug(Bitmap& b, const std::vector<Punkt>& punkte, int breite, Farbe farbe) {
  for (std::size_t i = 1; i < punkte.size(); ++i) {
    int x = punkte[i - 1].x, y = punkte[i - 1].y;
    const int x1 = punkte[i].x, y1 = punkte[i].y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    for (int err = dx + dy; x != x1 || y != y1;) {
      for (int v = 0; v < breite; ++v)
        for (int u = 0; u < breite; ++u)
          if (x + u < b.Breite() && y + v < b.Hoehe()) b.Pixel(x + u, y + v) = farbe;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x += sx;
      if (e2 <= dx) err += dx, y += sy;
    }
  }
}

// Lines wholly inside the bitmap take shorter ways than clipped ones, one line at a time or a
// whole curve at once; both must paint the plain path, for every direction and length of step.
TEST(LeinwandLinie, KurzeWegeMalenWieDerAllgemeine) {
  for (int breite : {1, 2}) {
    Bitmap einzeln(90, 70), zug(90, 70), allgemein(90, 70);
    Leinwand e(einzeln, TestSchrift()), z(zug, TestSchrift());
    const Stift stift{kGruen, breite};
    unsigned zufall = 12345;
    const auto naechste = [&](int bis) {
      return static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % bis;
    };
    // Mostly steps of a curve, a column to the side and up to five rows up or down, now and then
    // a long jump across the bitmap.
    std::vector<Punkt> punkte;
    Punkt p{45, 35};
    punkte.push_back(p);
    for (int i = 0; i < 600; ++i) {
      if (i % 25 == 0)
        p = {naechste(89), naechste(69)};
      else
        p = {std::clamp(p.x + naechste(3) - 1, 0, 88), std::clamp(p.y + naechste(11) - 5, 0, 68)};
      punkte.push_back(p);
    }
    for (std::size_t i = 1; i < punkte.size(); ++i)
      e.Linie(punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y, stift);
    Zug(z, punkte, stift);
    Referenzzug(allgemein, punkte, breite, kGruen);
    EXPECT_TRUE(GleicheBilder(einzeln, allgemein)) << "Breite " << breite;
    EXPECT_TRUE(GleicheBilder(zug, allgemein)) << "Breite " << breite;
  }
}

// An area paints the pixels its strokes would paint one by one as lines, with two strokes in a
// column that overlap, strokes beyond the top and the bottom, and columns beyond the right edge
// of a narrow bitmap.
TEST(LeinwandFlaechen, FlaecheWieEinzelneSenkrechteLinien) {
  {
    Bitmap flaeche(150, 60), linien(150, 60);
    Leinwand f(flaeche, TestSchrift()), s(linien, TestSchrift());
    for (Leinwand* c : {&f, &s})
      for (int x = 0; x < 150; x += 7) c->FillRect(x, 0, x + 4, 60, Rgb(128 + x % 128, 200, 96));
    Spaltenflaeche area;
    unsigned zufall = 777;
    const auto naechste = [&](int bis) { return static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % bis; };
    for (int x = 2; x < 200; ++x) {
      if (x % 13 == 0) continue;  // a gap in the area
      const Farbe farbe = Rgb(248, 248 - x % 48, 248 - x % 224);
      for (int k = 0; k < 1 + x % 2; ++k) {
        const int y0 = naechste(80) - 10, y1 = naechste(80) - 10;
        // The heights whose rows are y0 and y1.
        const int h0 = ZeileVonHoehe(0) - y0, h1 = ZeileVonHoehe(0) - y1;
        area.Spanne(x, {h0, double(h0)}, {h1, double(h1)}, farbe);
        s.Linie(x, y0, x, y1, {farbe});
      }
    }
    f.Flaeche(area);
    EXPECT_TRUE(GleicheBilder(flaeche, linien));
  }
}

// Two areas laid one after the other and then where they overlap (Schnitt) give what a filter
// would: the pixels of both in the AND of their colours, those of one alone in its colour; so
// does the one pass of FlaecheUeber. Each area has up to two strokes a column that do not
// overlap, as Strecken gives them, so their overlap can have three.
TEST(LeinwandFlaechen, SchnittZweierFlaechenInDerUndFarbe) {
  constexpr int kHoehe = 60;
  unsigned zufall = 4242;
  const auto naechste = [&](int bis) { return static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % bis; };
  // The rows [oben, unten) of each stroke of an area, column by column.
  using Reihen = std::vector<std::vector<std::pair<int, int>>>;
  const auto flaeche = [&](Spaltenflaeche& f, Reihen& reihen, Farbe farbe) {
    reihen.assign(150, {});
    for (int x = 0; x < 150; ++x) {
      const int a = naechste(kHoehe), b = a + naechste(kHoehe - a), c = b + 1 + naechste(kHoehe), d = c + naechste(kHoehe);
      for (const auto& [oben, unten] : {std::pair{a, b}, std::pair{c, d}}) {
        if (x % 5 == 0 && oben == c) continue;  // columns of one stroke
        if (oben >= unten) continue;
        // The heights whose rows are `unten` and `oben`: a stroke upwards from the lower one.
        const int h0 = ZeileVonHoehe(0) - unten, h1 = ZeileVonHoehe(0) - oben;
        f.Spanne(x, {h0, double(h0)}, {h1, double(h1)}, farbe);
        reihen[static_cast<std::size_t>(x)].push_back({oben + 1, unten + 1});
      }
    }
  };
  Spaltenflaeche a, b;
  Reihen ra, rb;
  constexpr Farbe kFa = Rgb(248, 200, 24), kFb = Rgb(192, 255, 128);
  flaeche(a, ra, kFa);
  flaeche(b, rb, kFb);
  const auto drin = [](const Reihen& r, int x, int y) {
    for (const auto& [oben, unten] : r[static_cast<std::size_t>(x)])
      if (y >= oben && y < unten) return true;
    return false;
  };
  for (const bool einPass : {false, true}) {
    Bitmap bild(150, kHoehe + 2);
    Leinwand c(bild, TestSchrift());
    c.Flaeche(b);
    if (einPass) {
      c.FlaecheUeber(a, b);
    } else {
      c.Flaeche(a);
      c.Flaeche(Spaltenflaeche::Schnitt(a, b));
    }
    for (int x = 0; x < 150; ++x)
      for (int y = 0; y < bild.Hoehe(); ++y) {
        const bool inA = drin(ra, x, y), inB = drin(rb, x, y);
        const Farbe soll = inA && inB ? (kFa & kFb) : inA ? kFa : inB ? kFb : kWeiss;
        ASSERT_EQ(bild.Pixel(x, y), soll) << x << "," << y << (einPass ? " in einem Pass" : "");
      }
  }
}

TEST(LeinwandFlaechen, FillRectOhneRechteUndUntereKante) {
  Bitmap b(12, 12);
  Leinwand c(b, TestSchrift());
  c.FillRect(2, 3, 7, 9, kBlau);
  EXPECT_EQ(Gemalt(b), Rechteck(2, 3, 7, 9));
  EXPECT_EQ(b.Pixel(6, 8), kBlau);
  c.FillRect(9, 9, 9, 12, kBlau);  // empty
  c.FillRect(11, 2, 9, 5, kBlau);  // inverted
  EXPECT_EQ(Gemalt(b), Rechteck(2, 3, 7, 9));
}

TEST(LeinwandFlaechen, EllipseInnerhalbDerBoxRechtsUndUntenOhneKante) {
  struct Fall { int l, t, r, b, breite; };
  const Fall faelle[] = {
      {3, 2, 13, 8, 1},  {3, 2, 13, 8, 2},   {20, 10, 28, 14, 1},  // the ring of a GRS transit
      {4, 9, 21, 18, 1}, {4, 9, 21, 18, 2},  {24, 1, 25, 8, 1},    // odd sizes, one column
  };
  for (const auto& f : faelle) {
    for (const std::optional<Farbe> fuellung : {std::optional(kBlau), std::optional<Farbe>()}) {
      SCOPED_TRACE(testing::Message() << f.l << "," << f.t << "," << f.r << "," << f.b << " Breite "
                                      << f.breite << " gefüllt " << fuellung.has_value());
      Bitmap b(30, 20);
      Leinwand c(b, TestSchrift());
      c.Ellipse(f.l, f.t, f.r, f.b, {kRot, f.breite}, fuellung);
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
        EXPECT_EQ(b.Pixel(mx, my), fuellung ? kBlau : kWeiss);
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
    c.TextOut(ox - 7, oy - 5, "Jupiter 12", {kSchwarz, kGruen});
    c.TextOut(ox + 12, oy + 8, "Saturn", {kSchwarz, kGruen});
    c.FillRect(ox - 8, oy + 12, ox + 30, oy + 40, kBlau);  // over left, right and bottom
    c.Linie(ox - 10, oy - 7, ox + 27, oy + 20, {kRot});  // in over the top, out over the right
    // Right to left, both ends outside.
    c.Linie(ox + 25, oy + 3, ox - 6, oy + 9, {kRot, 1, StiftStil::Gestrichelt, kGruen});
    c.Linie(ox + 19, oy - 5, ox + 19, oy + 20, {kRot, 2});  // stamps hang over the right border
    c.Linie(ox - 3, oy + 15, ox + 22, oy + 15, {kRot, 2});  // and over the bottom
    c.Ellipse(ox - 6, oy - 4, ox + 8, oy + 6, {kRot}, kGruen);
    c.Ellipse(ox + 14, oy + 10, ox + 26, oy + 22, {kRot}, kGruen);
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
  // 14 pixels all outside, then on at 14: on up to x = -3, off -2..3, on 4..21, off 22..27.
  Zug(c, {{-20, 1}, {-6, 1}, {40, 1}}, {kSchwarz, 1, StiftStil::Gestrichelt, kBlau});
  EXPECT_EQ(b.Pixel(3, 1), kBlau);
  EXPECT_EQ(b.Pixel(4, 1), kSchwarz);
  EXPECT_EQ(b.Pixel(21, 1), kSchwarz);
  EXPECT_EQ(b.Pixel(22, 1), kBlau);
  EXPECT_EQ(b.Pixel(27, 1), kBlau);
  EXPECT_EQ(b.Pixel(28, 1), kSchwarz);
  c.Linie(-100000, 0, 100000, 0, {});
  EXPECT_EQ(b.Pixel(0, 0), kSchwarz);
  EXPECT_EQ(b.Pixel(39, 0), kSchwarz);
}

}  // namespace
}  // namespace velmora
