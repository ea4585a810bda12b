#include "charts/sichtbar/auf_untergang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

constexpr Farbe kGruen = Rgb(0, 128, 0);
constexpr Farbe kGelb = Rgb(255, 255, 0);
constexpr Farbe kRot = Rgb(255, 0, 0);

TEST(ZeichneAufUntergang, DreiKurvenInIhrenFarbenUndZeilen) {
  // Rise 16:00 (height 24, row 445), transit 20:00 (120, row 349), set 04:00 (312, row 157).
  Testleinwand t(2001, 0, velmora::Zeitskala::MezMesz);
  t.PlanetKonstant(16.0, 20.0, 4.0);
  ZeichneAufUntergang(t.C, t.Sicht());
  const std::pair<int, Farbe> kurven[] = {{445, kGruen}, {349, kGelb}, {157, kRot}};
  for (const auto& [zeile, farbe] : kurven) {
    EXPECT_EQ(t.Laeufe(100, farbe), (std::vector<std::pair<int, int>>{{zeile, zeile + 1}}));
    // 1 July, in summer time: one hour higher.
    EXPECT_EQ(t.Laeufe(412, farbe), (std::vector<std::pair<int, int>>{{zeile - 24, zeile - 23}}));
  }
  EXPECT_EQ(t.Pixel(778, 157), kRot);
  EXPECT_EQ(t.Pixel(779, 157), kWeiss);
}

TEST(ZeichneAufUntergang, PlotkantenGehoerenDazuDarueberHinausBricht) {
  // 15:00 is the bottom line (height 0) and 09:00 the top line (432): one line each. 14:54 and
  // 09:06 lie 2 pixels outside: every point starts a new segment and nothing is drawn.
  Testleinwand innen(2001);
  innen.PlanetKonstant(15.0, 0.0, 9.0);
  ZeichneAufUntergang(innen.C, innen.Sicht());
  for (int x = 50; x <= 778; ++x) {
    ASSERT_EQ(innen.Pixel(x, 469), kGruen) << x;
    ASSERT_EQ(innen.Pixel(x, 37), kRot) << x;
  }
  Testleinwand aussen(2001);
  aussen.PlanetKonstant(14.9, 0.0, 9.1);
  ZeichneAufUntergang(aussen.C, aussen.Sicht());
  EXPECT_EQ(aussen.Anzahl(kGruen), 0);
  EXPECT_EQ(aussen.Anzahl(kRot), 0);
}

TEST(ZeichneAufUntergang, KeineLinieUeberMittag) {
  // A transit 4 minutes earlier every day runs from 21:00 through the afternoon, jumps across
  // noon from the top of the axis to its bottom and comes back in the evening. The jump is not
  // drawn: no column holds more yellow than a curve 2 pixels wide at that slope.
  Testleinwand t(2001);
  for (int i = 0; i < 365; ++i) {
    PlanetTag tag;
    tag.Datum = t.Zeitraum.JahrAnfang + i;
    tag.Zeiten = {12.0, std::fmod(21.0 - i / 15.0 + 48.0, 24.0), 12.0};
    t.Tabellen->Planet.Anhaengen(tag);
  }
  ZeichneAufUntergang(t.C, t.Sicht());
  int meiste = 0;
  for (int x = 50; x <= 779; ++x) meiste = std::max(meiste, t.AnzahlInSpalte(x, kGelb));
  EXPECT_LE(meiste, 4);
  EXPECT_GT(t.Anzahl(kGelb), 700);  // the curve itself is there
  // Missing rise and set (12:00) lie above the plot: no green or red at all.
  EXPECT_EQ(t.Anzahl(kGruen), 0);
  EXPECT_EQ(t.Anzahl(kRot), 0);
}

TEST(ZeichneAufUntergang, OhneObjektzeilenNichts) {
  Testleinwand t(2001);
  ZeichneAufUntergang(t.C, t.Sicht());
  EXPECT_TRUE(t.AllesWeiss());
}

}  // namespace
}  // namespace velmora::test
