#include "charts/werte/beobachtungszeit.h"

#include <gtest/gtest.h>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

// Sunrise 6:00, sunset 18:00; nautical twilight ends 19:00 and begins 5:00: ten dark hours.
constexpr std::array<double, 8> kSonne = {6.0, 18.0, 5.5, 18.5, 5.0, 19.0, 4.5, 19.5};
constexpr double kMitte = 180;  // a night well inside the year

void MondKonstant(Testleinwand& t, double aufgang, double untergang) {
  for (double tag : {0.0, t.Zeitraum.JahrEnde - t.Zeitraum.JahrAnfang}) {
    MondTag m;
    m.Zeiten = {aufgang, untergang};
    t.NeueZeile(t.Tabellen->Mond, tag, m);
  }
}

// At the defaults the hours are those of the visibility chart's stretches: the object up inside
// the dark window, and of that the part outside the Moon's time between sunset and sunrise.
TEST(Beobachtungszeit, AusDenZeilen) {
  const struct {
    const char* name;
    double auf, unter;          // the planet
    double mondAuf, mondUnter;  // the Moon; rise = set for none
    double stunden, mondfrei;
  } faelle[] = {
      {"up all night, no Moon", 14, 10, 12, 12, 10, 10},
      {"22:00 to 2:00", 22, 2, 12, 12, 4, 4},
      {"sets at dusk", 8, 18.5, 12, 12, 0, 0},
      {"Moon up from 1:00", 14, 10, 1, 13, 10, 6},
      {"Moon sets 23:00, rises 3:00", 14, 10, 3, 23, 10, 4},
  };
  for (const auto& f : faelle) {
    Testleinwand t(2001);
    t.SonneKonstant(kSonne);
    t.PlanetKonstant(f.auf, 0, f.unter);
    if (f.mondAuf != f.mondUnter) MondKonstant(t, f.mondAuf, f.mondUnter);
    const auto n = werte::NachtstundenAm(t.Sicht(), 0, t.Zeitraum.JahrAnfang + kMitte);
    ASSERT_TRUE(n) << f.name;
    EXPECT_NEAR(n->Stunden, f.stunden, 0.05) << f.name;
    EXPECT_NEAR(n->Mondfrei, f.mondfrei, 0.05) << f.name;
  }
}

// The Moon itself: its own hours in the dark, none of them moon-free; without sun rows no night.
TEST(Beobachtungszeit, MondUndOhneSonne) {
  Testleinwand t(2001);
  t.Objekt = Objekt::Erdmond;
  t.SonneKonstant(kSonne);
  MondKonstant(t, 1, 13);
  const auto n = werte::NachtstundenAm(t.Sicht(), 0, t.Zeitraum.JahrAnfang + kMitte);
  ASSERT_TRUE(n);
  EXPECT_NEAR(n->Stunden, 4, 0.05);
  EXPECT_EQ(n->Mondfrei, 0);
  Testleinwand ohneSonne(2001);
  ohneSonne.PlanetKonstant(14, 0, 10);
  EXPECT_FALSE(werte::NachtstundenAm(ohneSonne.Sicht(), 0, ohneSonne.Zeitraum.JahrAnfang + kMitte));
}

// Under the user's conditions the hours are the observable stretches' whatever the rows say,
// and the chart paints both tones: light green above the moon-free part.
TEST(Beobachtungszeit, UnterBedingungen) {
  Testleinwand t(2001);
  t.SonneKonstant(kSonne);
  t.PlanetKonstant(14, 0, 10);
  Nachtzeiten nacht{{{22.0, 26.0}}, {22.0}, {26.0}, {{22.0, 24.0}}};
  Beobachtungszeiten b{t.Zeitraum.JahrAnfang, {std::vector<Nachtzeiten>(365, nacht)}};
  Lage lage = t.Sicht();
  lage.Beobachtung = &b;
  const auto n = werte::NachtstundenAm(lage, 0, t.Zeitraum.JahrAnfang + kMitte);
  ASSERT_TRUE(n);
  EXPECT_DOUBLE_EQ(n->Stunden, 4);
  EXPECT_DOUBLE_EQ(n->Mondfrei, 2);
  EXPECT_FALSE(werte::NachtstundenAm(lage, 0, t.Zeitraum.JahrEnde + 1));
  werte::ZeichneBeobachtungszeit(t.C, lage);
  const int x = RandLinks + 2 * static_cast<int>(kMitte);
  // 27 pixels an hour: rows 0..53 above the bottom line dark, 54..107 light.
  EXPECT_EQ(t.Pixel(x, ZeileVonHoehe(20)), werte::kMondfreiGruen);
  EXPECT_EQ(t.Pixel(x, ZeileVonHoehe(80)), werte::kBeobachtbarGruen);
  EXPECT_EQ(t.Pixel(x, ZeileVonHoehe(120)), kWeiss);
}

}  // namespace
}  // namespace velmora::test
