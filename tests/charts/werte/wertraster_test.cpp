#include "charts/werte/wertraster.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

constexpr Farbe kGrau = Rgb(128, 128, 128);

// Draws the grid of chart `ziel` for object `objekt` (0 Moon … 9 own object).
void Raster(Testleinwand& t, Diagramm ziel, Objekt objekt) {
  t.Objekt = objekt;
  werte::ZeichneWertraster(t.C, t.Sicht(), werte::WertdiagrammVon(ziel));
}
const Diagramm kAlleRaster[] = {Diagramm::Leuchtkraft, Diagramm::Durchmesser, Diagramm::Elongation,
                               Diagramm::Beleuchtet, Diagramm::Entfernung};

// The date axis that all five grids share: month lines from the top line (row 37) to 10 pixels
// below the plot (row 478, the end row 479 left out), the year-end line one pixel right of
// 31 December, the month names centred on the 15th, and a tick on every Monday.
TEST(Wertraster, Datumsachse) {
  struct Fall {
    int jahr;
    int dezember;  // column of the December line
    int ende;      // column of the year-end line
    int montag;    // a Monday in the first week
    int anderer;   // a column that is not a Monday
    int maerz15;   // column of 15 March
  };
  // 2000 is a leap year beginning on a Saturday, 2100 a common year beginning on a Friday.
  for (const Fall& f : {Fall{2001, 718, 779, 64, 66, 196}, Fall{2000, 720, 781, 54, 60, 198},
                        Fall{2100, 718, 779, 56, 58, 196}}) {
    for (Diagramm raster : kAlleRaster) {
      SCOPED_TRACE(f.jahr);
      Testleinwand t(f.jahr);
      Raster(t, raster, Objekt::Mars);
      for (int x : {50, 112, f.dezember, f.ende}) {
        EXPECT_EQ(t.Pixel(x, 37), kGrau) << "x " << x;
        EXPECT_EQ(t.Pixel(x, 309), kGrau) << "x " << x;  // a row free of ticks in every grid
        EXPECT_EQ(t.Pixel(x, 478), kGrau) << "x " << x;
        EXPECT_EQ(t.Pixel(x, 479), kWeiss) << "x " << x;
        EXPECT_EQ(t.Pixel(x + 1, 309), kWeiss) << "x " << x;
      }
      EXPECT_EQ(t.Pixel(f.ende + 1, 478), kWeiss);
      EXPECT_EQ(t.Pixel(f.montag, 471), kGrau);
      EXPECT_EQ(t.Pixel(f.montag, 472), kWeiss);
      EXPECT_EQ(t.Pixel(f.anderer, 470), kWeiss);
      EXPECT_TRUE(ZeigtText(t.Bild, 78 - t.C.TextWidth("Jan") / 2, 474, "Jan"));
      EXPECT_TRUE(ZeigtText(t.Bild, f.maerz15 - t.C.TextWidth("Mär") / 2, 474, "Mär"));
    }
  }
}

// In 2001 the last tick falls on Monday 31 December, the last day's column.
TEST(Wertraster, LetzteWochenmarke) {
  Testleinwand t(2001);
  Raster(t, Diagramm::Entfernung, Objekt::Mars);
  EXPECT_EQ(t.Pixel(778, 471), kGrau);
  EXPECT_EQ(t.Pixel(776, 471), kWeiss);
}

struct Wertlinie {
  Diagramm raster;
  Objekt objekt;
  std::string text;
  int h;
  bool beidseitig;  // labels on both sides, lines from RandLinks − 6 to the year end + 7
};

// Major lines across the plot with their labels 6 pixels above them (2001: year end at 779).
TEST(Wertraster, HauptlinienUndBeschriftung) {
  const Wertlinie faelle[] = {
      {Diagramm::Leuchtkraft, Objekt::Mars, " -6 m", 432, false},
      {Diagramm::Leuchtkraft, Objekt::Mars, "  0 m", 302, false},
      {Diagramm::Leuchtkraft, Objekt::Mars, " 14 m", 0, false},
      {Diagramm::Leuchtkraft, Objekt::Erdmond, "-20 m", 432, false},
      {Diagramm::Leuchtkraft, Objekt::Erdmond, "  0 m", 0, false},
      {Diagramm::Durchmesser, Objekt::Mars, " 70\"", 432, false},
      {Diagramm::Durchmesser, Objekt::Mars, " 10\"", 62, false},
      {Diagramm::Durchmesser, Objekt::Mars, "  0\"", 0, false},
      {Diagramm::Elongation, Objekt::Mars, "180°", 432, true},
      {Diagramm::Elongation, Objekt::Mars, "0°", 216, true},
      {Diagramm::Elongation, Objekt::Mars, "-180°", 0, true},
      {Diagramm::Beleuchtet, Objekt::Mars, "100%", 432, true},
      {Diagramm::Beleuchtet, Objekt::Mars, "50%", 216, true},
      {Diagramm::Beleuchtet, Objekt::Mars, "0%", 0, true},
      {Diagramm::Entfernung, Objekt::Mars, "32 AU", 432, true},
      {Diagramm::Entfernung, Objekt::Mars, "2 AU", 27, true},
      {Diagramm::Entfernung, Objekt::Mars, "0 AU", 0, true},
      // The Moon's own axes: 300 arcseconds, and 60 000 km counted in thousands.
      {Diagramm::Durchmesser, Objekt::Erdmond, "2050\"", 432, false},
      {Diagramm::Durchmesser, Objekt::Erdmond, "1900\"", 216, false},
      {Diagramm::Durchmesser, Objekt::Erdmond, "1750\"", 0, false},
      {Diagramm::Elongation, Objekt::Erdmond, "-180°", 0, true},
      {Diagramm::Entfernung, Objekt::Erdmond, "410", 432, true},
      {Diagramm::Entfernung, Objekt::Erdmond, "360", 72, true},
      {Diagramm::Entfernung, Objekt::Erdmond, "350", 0, true},
  };
  for (const Wertlinie& f : faelle) {
    SCOPED_TRACE(f.text);
    Testleinwand t(2001);
    Raster(t, f.raster, f.objekt);
    const int y = 469 - f.h;
    EXPECT_EQ(t.Pixel(150, y), kGrau);
    if (f.beidseitig) {
      EXPECT_EQ(t.Pixel(43, y), kWeiss);
      EXPECT_EQ(t.Pixel(44, y), kGrau);
      EXPECT_EQ(t.Pixel(785, y), kGrau);
      EXPECT_EQ(t.Pixel(786, y), kWeiss);
      EXPECT_TRUE(ZeigtText(t.Bild, 38 - t.C.TextWidth(f.text), y - 6, f.text));
      EXPECT_TRUE(ZeigtText(t.Bild, 791, y - 6, f.text));
    } else {
      EXPECT_EQ(t.Pixel(39, y), kWeiss);
      EXPECT_EQ(t.Pixel(40, y), kGrau);
      EXPECT_EQ(t.Pixel(780, y), kWeiss);
      EXPECT_TRUE(ZeigtText(t.Bild, 5, y - 6, f.text));
      EXPECT_TRUE(t.Weiss(780, y - 8, BildBreite - 1, y + 8));
    }
  }
}

// Minor ticks, 2 pixels long, left of the plot and, where labelled on both sides, right of the
// year-end line. Distances of 0.5, 1 and 1.5 AU lie at 6.75, 13.5 and 20.25 px; 3 AU at 40.5.
TEST(Wertraster, Teilstriche) {
  const Wertlinie faelle[] = {
      {Diagramm::Entfernung, Objekt::Mars, "0.5 AU", 7, true},
      {Diagramm::Entfernung, Objekt::Mars, "1 AU", 14, true},
      {Diagramm::Entfernung, Objekt::Mars, "1.5 AU", 20, true},
      {Diagramm::Entfernung, Objekt::Mars, "3 AU", 40, true},
      {Diagramm::Elongation, Objekt::Mars, "-175°", 6, true},
      {Diagramm::Beleuchtet, Objekt::Mars, "2.5%", 11, true},
      {Diagramm::Leuchtkraft, Objekt::Mars, "-5.75 m", 427, false},
      {Diagramm::Leuchtkraft, Objekt::Erdmond, "-0.25 m (Moon)", 5, false},
      {Diagramm::Durchmesser, Objekt::Mars, "2.5\"", 15, false},
      {Diagramm::Durchmesser, Objekt::Erdmond, "1762.5\" (Moon)", 18, false},
      {Diagramm::Entfernung, Objekt::Erdmond, "352 500 km (Moon)", 18, true},
  };
  for (const Wertlinie& f : faelle) {
    SCOPED_TRACE(f.text);
    Testleinwand t(2001);
    Raster(t, f.raster, f.objekt);
    const int y = 469 - f.h;
    EXPECT_EQ(t.Pixel(47, y), kWeiss);
    EXPECT_EQ(t.Pixel(48, y), kGrau);
    EXPECT_EQ(t.Pixel(49, y), kGrau);
    EXPECT_EQ(t.Pixel(150, y), kWeiss);
    EXPECT_EQ(t.Pixel(780, y), f.beidseitig ? kGrau : kWeiss);
    EXPECT_EQ(t.Pixel(781, y), f.beidseitig ? kGrau : kWeiss);
    EXPECT_EQ(t.Pixel(782, y), kWeiss);
  }
}

// The Moon's distance labels carry no unit; it stands above the top labels on both sides.
TEST(Wertraster, EinheitUeberDerMondentfernung) {
  Testleinwand t(2001);
  Raster(t, Diagramm::Entfernung, Objekt::Erdmond);
  const int y = 469 - 432 - 20;
  EXPECT_TRUE(ZeigtText(t.Bild, 5, y, "1000 km"));
  EXPECT_TRUE(ZeigtText(t.Bild, BildBreite - 5 - t.C.TextWidth("1000 km"), y, "1000 km"));
}

}  // namespace
}  // namespace velmora::test
