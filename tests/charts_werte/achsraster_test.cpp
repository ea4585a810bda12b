#include "charts/werte/achsraster.h"

#include <gtest/gtest.h>

#include <string>

#include "tafel.h"

namespace velmora::test {
namespace {

constexpr int kMars = 3;
const Schicht kAlleRaster[] = {AchsrasterHelligkeit, AchsrasterDurchmesser, AchsrasterElongation,
                               AchsrasterBeleuchtet, AchsrasterEntfernung};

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
    for (Schicht raster : kAlleRaster) {
      SCOPED_TRACE(f.jahr);
      Tafel t(f.jahr);
      t.Zeichne(raster, kMars);
      for (int x : {50, 112, f.dezember, f.ende}) {
        EXPECT_EQ(t.At(x, 37), kGrau) << "x " << x;
        EXPECT_EQ(t.At(x, 309), kGrau) << "x " << x;  // a row free of ticks in every grid
        EXPECT_EQ(t.At(x, 478), kGrau) << "x " << x;
        EXPECT_EQ(t.At(x, 479), kWeiss) << "x " << x;
        EXPECT_EQ(t.At(x + 1, 309), kWeiss) << "x " << x;
      }
      EXPECT_EQ(t.At(f.ende + 1, 478), kWeiss);
      EXPECT_EQ(t.At(f.montag, 471), kGrau);
      EXPECT_EQ(t.At(f.montag, 472), kWeiss);
      EXPECT_EQ(t.At(f.anderer, 470), kWeiss);
      EXPECT_TRUE(t.ZeigtText(78 - t.canvas.TextWidth("Jan") / 2, 474, "Jan"));
      EXPECT_TRUE(t.ZeigtText(f.maerz15 - t.canvas.TextWidth("Mär") / 2, 474, "Mär"));
    }
  }
}

// In 2001 the last tick falls on Monday 31 December, the last day's column.
TEST(Wertraster, LetzteWochenmarke) {
  Tafel t(2001);
  t.Zeichne(AchsrasterEntfernung, kMars);
  EXPECT_EQ(t.At(778, 471), kGrau);
  EXPECT_EQ(t.At(776, 471), kWeiss);
}

struct Wertlinie {
  Schicht raster;
  int objekt;
  std::string text;
  int h;
  bool beidseitig;  // labels on both sides, lines from RandLinks − 6 to the year end + 7
};

// Major lines across the plot with their labels 6 pixels above them (2001: year end at 779).
TEST(Wertraster, HauptlinienUndBeschriftung) {
  const Wertlinie faelle[] = {
      {AchsrasterHelligkeit, kMars, " -6 m", 432, false},
      {AchsrasterHelligkeit, kMars, "  0 m", 302, false},
      {AchsrasterHelligkeit, kMars, " 14 m", 0, false},
      {AchsrasterHelligkeit, 0, "-20 m", 432, false},
      {AchsrasterHelligkeit, 0, "  0 m", 0, false},
      {AchsrasterDurchmesser, kMars, " 70\"", 432, false},
      {AchsrasterDurchmesser, kMars, " 10\"", 62, false},
      {AchsrasterDurchmesser, kMars, "  0\"", 0, false},
      {AchsrasterElongation, kMars, "180°", 432, true},
      {AchsrasterElongation, kMars, "0°", 216, true},
      {AchsrasterElongation, kMars, "-180°", 0, true},
      {AchsrasterBeleuchtet, kMars, "100%", 432, true},
      {AchsrasterBeleuchtet, kMars, "50%", 216, true},
      {AchsrasterBeleuchtet, kMars, "0%", 0, true},
      {AchsrasterEntfernung, kMars, "32 AU", 432, true},
      {AchsrasterEntfernung, kMars, "2 AU", 27, true},
      {AchsrasterEntfernung, kMars, "0 AU", 0, true},
  };
  for (const Wertlinie& f : faelle) {
    SCOPED_TRACE(f.text);
    Tafel t(2001);
    t.Zeichne(f.raster, f.objekt);
    const int y = 469 - f.h;
    EXPECT_EQ(t.At(150, y), kGrau);
    if (f.beidseitig) {
      EXPECT_EQ(t.At(43, y), kWeiss);
      EXPECT_EQ(t.At(44, y), kGrau);
      EXPECT_EQ(t.At(785, y), kGrau);
      EXPECT_EQ(t.At(786, y), kWeiss);
      EXPECT_TRUE(t.ZeigtText(38 - t.canvas.TextWidth(f.text), y - 6, f.text));
      EXPECT_TRUE(t.ZeigtText(791, y - 6, f.text));
    } else {
      EXPECT_EQ(t.At(39, y), kWeiss);
      EXPECT_EQ(t.At(40, y), kGrau);
      EXPECT_EQ(t.At(780, y), kWeiss);
      EXPECT_TRUE(t.ZeigtText(5, y - 6, f.text));
      EXPECT_TRUE(t.Weiss(780, y - 8, BildBreite - 1, y + 8));
    }
  }
}

// Minor ticks, 2 pixels long, left of the plot and, where labelled on both sides, right of the
// year-end line. Distances of 0.5, 1 and 1.5 AU lie at 6.75, 13.5 and 20.25 px; 3 AU at 40.5.
TEST(Wertraster, Teilstriche) {
  const Wertlinie faelle[] = {
      {AchsrasterEntfernung, kMars, "0.5 AU", 7, true},
      {AchsrasterEntfernung, kMars, "1 AU", 14, true},
      {AchsrasterEntfernung, kMars, "1.5 AU", 20, true},
      {AchsrasterEntfernung, kMars, "3 AU", 40, true},
      {AchsrasterElongation, kMars, "-175°", 6, true},
      {AchsrasterBeleuchtet, kMars, "2.5%", 11, true},
      {AchsrasterHelligkeit, kMars, "-5.75 m", 427, false},
      {AchsrasterHelligkeit, 0, "-0.25 m (Moon)", 5, false},
      {AchsrasterDurchmesser, kMars, "2.5\"", 15, false},
  };
  for (const Wertlinie& f : faelle) {
    SCOPED_TRACE(f.text);
    Tafel t(2001);
    t.Zeichne(f.raster, f.objekt);
    const int y = 469 - f.h;
    EXPECT_EQ(t.At(47, y), kWeiss);
    EXPECT_EQ(t.At(48, y), kGrau);
    EXPECT_EQ(t.At(49, y), kGrau);
    EXPECT_EQ(t.At(150, y), kWeiss);
    EXPECT_EQ(t.At(780, y), f.beidseitig ? kGrau : kWeiss);
    EXPECT_EQ(t.At(781, y), f.beidseitig ? kGrau : kWeiss);
    EXPECT_EQ(t.At(782, y), kWeiss);
  }
}

}  // namespace
}  // namespace velmora::test
