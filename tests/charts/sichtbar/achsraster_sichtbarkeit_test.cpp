#include "charts/sichtbar/achsraster_sichtbarkeit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

constexpr Farbe kGrau = Rgb(128, 128, 128);
// Label cells are white; a chart laid in another colour first makes them visible.
constexpr Farbe kGrundfarbe = Rgb(255, 220, 220);

// The grid alone on a chart of kGrundfarbe.
struct Raster : Testleinwand {
  explicit Raster(int jahr, int monat = 0, velmora::Zeitskala modus = velmora::Zeitskala::Mez)
      : Testleinwand(jahr, monat, modus) {
    Grund(kGrundfarbe);
    AchsrasterSichtbarkeit(C, Sicht());
  }
};

// `text` in its white cell, which ends where the text ends.
testing::AssertionResult Beschriftet(const Bitmap& bild, int x, int y, std::string_view text) {
  return ZeigtText(bild, x, y, text, kWeiss, true);
}

// Gray columns of row y between the first hour-line column and the right labels.
std::set<int> GraueSpalten(const Testleinwand& t, int y) {
  std::set<int> xs;
  for (int x = 44; x <= 790; ++x)
    if (t.Pixel(x, y) == kGrau) xs.insert(x);
  return xs;
}

int Breite(Testleinwand& t, const std::string& text) { return t.C.TextWidth(text); }

TEST(AchsrasterSichtbarkeit, JahresansichtMonatslinienUndAbschluss) {
  const Raster t(2001);
  // Row 100 lies between hour lines: only the vertical lines cross it.
  EXPECT_EQ(GraueSpalten(t, 100), (std::set<int>{50, 112, 168, 230, 290, 352, 412, 474, 536, 596,
                                                 658, 718, 779}));
  // From the plot's top line to ten pixels below its bottom line, the end row excluded.
  for (int x : {112, 779}) {
    EXPECT_EQ(t.Pixel(x, 36), kGrundfarbe) << x;
    EXPECT_EQ(t.Pixel(x, 37), kGrau) << x;
    EXPECT_EQ(t.Pixel(x, 478), kGrau) << x;
    EXPECT_EQ(t.Pixel(x, 479), kGrundfarbe) << x;
  }
  // In a leap year the closing line lies two columns further right.
  const Raster schaltjahr(2000);
  EXPECT_EQ(schaltjahr.Pixel(781, 100), kGrau);
  EXPECT_EQ(schaltjahr.Pixel(779, 100), kGrundfarbe);
}

TEST(AchsrasterSichtbarkeit, JahresansichtMonatsnamenMittigAmFuenfzehnten) {
  Raster t(2001);
  // 15 January is column 78, 15 February 78 + 62, 15 December 50 + 348 · 2.
  const std::pair<const char*, int> faelle[] = {{"Jan", 78}, {"Feb", 140}, {"Mär", 168 + 28},
                                                {"Dez", 746}};
  for (const auto& [name, mitte] : faelle)
    EXPECT_TRUE(Beschriftet(t.Bild, mitte - Breite(t, name) / 2, 474, name));
  // No caption in the year view.
  EXPECT_EQ(t.Pixel(15, 490), kGrundfarbe);
}

TEST(AchsrasterSichtbarkeit, WochenstricheAnJedemMontag) {
  // 2001 begins on a Monday, 2002 on a Tuesday (first Monday 7 January, column 62).
  const std::set<int> monatslinien = {50, 112, 168, 230, 290, 352, 412, 474, 536, 596, 658, 718,
                                      779};
  for (const auto& [jahr, ersterMontag] : {std::pair{2001, 50}, std::pair{2002, 62}}) {
    const Raster t(jahr);
    std::set<int> erwartet = monatslinien;
    for (int x = ersterMontag; x <= 778; x += 14) erwartet.insert(x);
    // The ticks run from the bottom line (row 469, also the 15:00 line) down to row 471.
    EXPECT_EQ(GraueSpalten(t, 471), erwartet) << jahr;
    EXPECT_EQ(GraueSpalten(t, 472), monatslinien) << jahr;
  }
}

TEST(AchsrasterSichtbarkeit, StundenlinienUndBeschriftung) {
  Raster t(2001);
  // 15:00 at row 469, midnight at 253 (two pixels wide), 09:00 at 37; every 24 rows between.
  for (int h = -9; h <= 9; ++h) {
    const int r = 253 - 24 * h;
    EXPECT_EQ(t.Pixel(43, r), kGrundfarbe) << r;
    EXPECT_EQ(t.Pixel(44, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(300, r), kGrau) << r;
    const int ende = h == 0 ? 787 : 786;  // the 2 × 2 stamp reaches one column further
    EXPECT_EQ(t.Pixel(ende - 1, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(ende, r), kGrundfarbe) << r;
  }
  EXPECT_EQ(t.Pixel(300, 254), kGrau);
  EXPECT_EQ(t.Pixel(300, 230), kGrundfarbe);

  // Label tops six rows above their lines, left of the plot ending at column 38 and right of it
  // beginning at column 50 + 729 + 12.
  const std::pair<const char*, int> faelle[] = {
      {"15:00", 463}, {"23:00", 271}, {"00:00", 247}, {"01:00", 223}, {"09:00", 31}};
  for (const auto& [text, oben] : faelle) {
    EXPECT_TRUE(Beschriftet(t.Bild, 38 - Breite(t, text), oben, text));
    EXPECT_TRUE(Beschriftet(t.Bild, 791, oben, text));
  }

  // Quarter-hour ticks: two pixels outside each edge, 6 rows apart.
  for (int r : {247, 241, 235}) {
    EXPECT_EQ(t.Pixel(47, r), kGrundfarbe) << r;
    EXPECT_EQ(t.Pixel(48, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(49, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(50, r), kGrau) << r;  // the January line
    EXPECT_EQ(t.Pixel(780, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(781, r), kGrau) << r;
    EXPECT_EQ(t.Pixel(782, r), kGrundfarbe) << r;
  }
  EXPECT_EQ(t.Pixel(48, 244), kGrundfarbe);
}

TEST(AchsrasterSichtbarkeit, ZeitskalaVerschiebtDasRasterNicht) {
  const Raster mez(2001, 0, velmora::Zeitskala::Mez);
  for (velmora::Zeitskala m : {velmora::Zeitskala::MezMesz, velmora::Zeitskala::Ut}) {
    const Raster t(2001, 0, m);
    EXPECT_TRUE(std::equal(t.Bild.Daten(), t.Bild.Daten() + BildBreite * BildHoehe,
                           mez.Bild.Daten()));
  }
}

TEST(AchsrasterSichtbarkeit, MonatsansichtEineLinieJeNacht) {
  Raster t(2001, 1);
  // 31 lines, from column 50 to 50 + Round(30 · 732 / 31) = 758, from row 32 down.
  std::set<int> erwartet;
  for (int d = 0; d < 31; ++d) erwartet.insert(50 + static_cast<int>(std::nearbyint(d * 732.0 / 31)));
  EXPECT_EQ(erwartet.size(), 31u);
  EXPECT_EQ(*erwartet.rbegin(), 758);
  EXPECT_EQ(GraueSpalten(t, 100), erwartet);
  EXPECT_NE(t.Pixel(74, 31), kGrau);
  EXPECT_EQ(t.Pixel(74, 32), kGrau);
  EXPECT_EQ(t.Pixel(74, 473), kGrau);  // below, the day's label lies on the line
  // Hour lines to 50 + 708 + 7, no week ticks.
  EXPECT_EQ(t.Pixel(764, 229), kGrau);
  EXPECT_EQ(t.Pixel(765, 229), kGrundfarbe);
  EXPECT_EQ(t.Pixel(60, 471), kGrundfarbe);
}

TEST(AchsrasterSichtbarkeit, MonatsansichtAbendUndMorgen) {
  Raster t(2001, 1);
  const auto mittig = [&](int x, int y, const std::string& text) {
    return Beschriftet(t.Bild, x - static_cast<int>(std::nearbyint(Breite(t, text) * 0.5)), y, text);
  };
  // 1 January 2001 was a Monday: the evening of Mon 1, the morning of Tue 2.
  EXPECT_TRUE(mittig(50, 474, "1"));
  EXPECT_TRUE(mittig(50, 487, "Mo"));
  EXPECT_TRUE(mittig(50, 18, "2"));
  EXPECT_TRUE(mittig(50, 5, "Di"));
  EXPECT_TRUE(mittig(74, 474, "2"));
  // The last night runs into 1 February: Wed 31 and Thu 1.
  EXPECT_TRUE(mittig(758, 474, "31"));
  EXPECT_TRUE(mittig(758, 487, "Mi"));
  EXPECT_TRUE(mittig(758, 18, "1"));
  EXPECT_TRUE(mittig(758, 5, "Do"));
  // Year right of the axis, month name left of it; hour labels after 50 + 708 + 12.
  EXPECT_TRUE(Beschriftet(t.Bild, 770, 487, "2001"));
  EXPECT_TRUE(Beschriftet(t.Bild, 15, 487, "Jan"));
  EXPECT_TRUE(Beschriftet(t.Bild, 770, 247, "00:00"));

  Raster feb(2001, 2);
  // 28 nights, the last at 50 + Round(27 · 732 / 28) = 756; the month name is "Feb".
  EXPECT_EQ(feb.Pixel(756, 100), kGrau);
  EXPECT_TRUE(Beschriftet(feb.Bild, 15, 487, "Feb"));
  EXPECT_TRUE(Beschriftet(feb.Bild, 50 + 706 + 12, 487, "2001"));
}

}  // namespace
}  // namespace velmora::test
