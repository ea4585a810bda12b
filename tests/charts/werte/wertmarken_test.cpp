#include "charts/werte/wertmarken.h"

#include <gtest/gtest.h>

#include "charts/geometrie.h"
#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

constexpr Farbe kRot = Rgb(192, 0, 0);

// A mark stands over the curve at the event's moment: a red tick from 3 to 11 pixels above the
// curve's height, its label above; a mark off the year draws nothing, and the pens come back.
TEST(Wertmarken, UeberDerKurveZumZeitpunkt) {
  Testleinwand t(2001, 0, Zeitskala::Mez, Objekt::Mars);
  for (int tag = 0; t.Zeitraum.JahrAnfang + tag <= t.Zeitraum.JahrEnde; ++tag) {
    PlanetTag p;
    p.ElongGrad = tag < 100 ? 60 : 60 - (tag - 100);  // 60°: 72 px above the middle line
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  const auto& d = werte::WertdiagrammVon(Diagramm::Elongation);
  const werte::Wertmarke marken[] = {{t.Zeitraum.JahrAnfang + 40.3, "GöE"},
                                     {t.Zeitraum.JahrEnde + 5, "X"}};
  werte::ZeichneWertmarken(t.C, t.Sicht(), d, marken);
  const int x = RandLinks + 81;  // 40.3 days at 2 pixels a day, rounded
  const int y = ZeileVonHoehe(216 + 72);
  for (int dy = 3; dy < 11; ++dy) EXPECT_EQ(t.Pixel(x, y - dy), kRot) << dy;
  EXPECT_NE(t.Pixel(x, y - 2), kRot);
  EXPECT_NE(t.Pixel(x + 1, y - 5), kRot);
  // Nothing red outside the mark's column and its label's cell above it.
  int aussen = 0;
  for (int xx = 0; xx < BildBreite; ++xx)
    if (xx < x - 15 || xx > x + 15) aussen += t.AnzahlInSpalte(xx, kRot);
  EXPECT_EQ(aussen, 0);
}

}  // namespace
}  // namespace velmora::test
