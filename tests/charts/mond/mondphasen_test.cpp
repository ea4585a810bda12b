#include "charts/mond/zeichne_mondphasen.h"

#include <gtest/gtest.h>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

// Elongations over 31 days of a synodic month, one row a day, written as a year file gives them
// (+ east, −180..180): new Moon between days 2 and 3, first quarter between 9 and 10, full Moon
// across the wrap between 17 and 18, last quarter between 24 and 25.
void EinMonat(Testleinwand& t, double erster) {
  for (int tag = 0; tag <= 30; ++tag) {
    MondTag m;
    double e = -30 + 12.2 * tag;  // crosses 0 at 2.459, 90 at 9.836, 180 at 17.213, 270 at 24.590
    if (e > 180) e -= 360;
    m.ElongGrad = e;
    t.NeueZeile(t.Tabellen->Mond, erster + tag, m);
  }
}

// Month view: the symbols stand just above the date axis at their moment; February 2001 starts
// on day 31 of the year, at 26 pixels a day (column 50 is 1 February 0:00).
TEST(Mondphasen, SymboleInDerMonatsansicht) {
  Testleinwand t(2001, 2);
  EinMonat(t, 31);
  ZeichneMondphasen(t.C, t.Sicht());
  const int unten = 469 - 7;  // the symbols' centre row
  const int neumond = 50 + Runde(30 / 12.2 * kGeometrie.TagBreite(t.Sicht().Zeitraum.TageImZeitraum));
  const int vollmond = 50 + Runde(210 / 12.2 * kGeometrie.TagBreite(t.Sicht().Zeitraum.TageImZeitraum));
  const int viertel = 50 + Runde(120 / 12.2 * kGeometrie.TagBreite(t.Sicht().Zeitraum.TageImZeitraum));
  EXPECT_EQ(t.Pixel(neumond, unten), kSchwarz);          // dark disc
  EXPECT_EQ(t.Pixel(vollmond, unten), Rgb(255, 236, 140));  // lit disc
  EXPECT_EQ(t.Pixel(vollmond, unten - 5), kSchwarz);     // its outline
  EXPECT_EQ(t.Pixel(viertel - 3, unten), kSchwarz);     // first quarter: dark on the left
  EXPECT_EQ(t.Pixel(viertel + 3, unten), Rgb(255, 236, 140));
  EXPECT_TRUE(t.Weiss(50, 0, BildBreite - 1, 469 - 14));  // nothing higher up
}

// Year view: new and full Moon only, as small marks above the plot's top line on their day.
TEST(Mondphasen, MarkenInDerJahresansicht) {
  Testleinwand t(2001);
  EinMonat(t, 40);
  ZeichneMondphasen(t.C, t.Sicht());
  const int oben = 469 - 432 - 6;
  EXPECT_EQ(t.Pixel(50 + 2 * 42, oben), kSchwarz);              // new Moon on day 42
  EXPECT_EQ(t.Pixel(50 + 2 * 57, oben), Rgb(255, 236, 140));   // full Moon on day 57
  EXPECT_TRUE(t.Weiss(50 + 2 * 49 - 4, 0, 50 + 2 * 49 + 4, BildHoehe - 1));  // no quarter
  EXPECT_TRUE(t.Weiss(0, 469 - 432 + 1, BildBreite - 1, BildHoehe - 1));     // nothing in the plot
}

}  // namespace
}  // namespace velmora::test
