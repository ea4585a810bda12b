// Horizon profiles: the edge between the points as the files mean it, and faulty lines refused
// with the file, the line and its text.
#include <gtest/gtest.h>

#include <string>

#include "import/horizontdatei.h"

namespace velmora {
namespace {

TEST(Horizontprofil, LinearImAzimutUndUeberNord) {
  const auto profil = HorizontprofilLesen(
      "# Bäume im Osten\n\n  90\t20  # Baumkrone\r\n180 10\n350 0\n10 5\n120 20\n120 30\n", "h.txt");
  ASSERT_TRUE(profil) << profil.Meldung();
  const struct { double azimut, hoehe; } faelle[] = {
      {90, 20},     // on a point
      {135, 25},    // halfway from the wall's top (120, 30) to (180, 10): 30 − 20·15/60
      {119.9, 20},  // just before the vertical edge at 120: the lower point comes first
      {120, 30},    // on it: the later point
      {0, 2.5},     // across north: 350 → 10
      {355, 1.25},
      {360, 2.5},   // 360 is north again
      {-10, 0},     // any azimuth, taken modulo 360
      {50, 12.5},   // 10 → 90
  };
  for (const auto& f : faelle) EXPECT_NEAR(profil->HoeheBei(f.azimut), f.hoehe, 1e-9) << f.azimut;

  const Horizontprofil einer({{200, 7}});  // a single point: the same all round
  EXPECT_EQ(einer.HoeheBei(10), 7);
  EXPECT_EQ(einer.HoeheBei(200), 7);
  EXPECT_EQ(Horizontprofil().HoeheBei(10), -90);  // none: nothing above the horizon
}

TEST(Horizontprofil, FehlerhafteZeileNenntDateiZeileUndText) {
  const struct { std::string text, meldung; } faelle[] = {
      {"0 5\n90\n", "Das Horizontprofil h.txt, Zeile 2: „90“: erwartet zwei Zahlen, Azimut und Höhe."},
      {"0 5 7\n", "Zeile 1: „0 5 7“: erwartet zwei Zahlen"},
      {"# Kopf\n361 5\n", "Zeile 2: „361 5“: der Azimut ist keine Zahl von 0 bis 360."},
      {"10,5 5\n", "„10,5 5“: der Azimut ist keine"},
      {"10 -6\n", "„10 -6“: die Höhe ist keine Zahl von −5 bis 90."},
      {"10 nan\n", "„10 nan“: die Höhe ist keine"},
      {"10 5°\n", "„10 5°“: die Höhe"},  // the file's bytes as Windows-1252 would be "5Â°"
      {"# nur Kommentar\n\n", "Das Horizontprofil h.txt enthält keinen Punkt"},
  };
  for (const auto& f : faelle) {
    const auto profil = HorizontprofilLesen(f.text, "h.txt");
    ASSERT_FALSE(profil) << f.text;
    EXPECT_NE(profil.Meldung().find(f.meldung), std::string::npos) << profil.Meldung();
  }
  EXPECT_NE(HorizontprofilLesen(std::filesystem::path("/nicht/da.txt")).Meldung().find("/nicht/da.txt"),
            std::string::npos);
}

}  // namespace
}  // namespace velmora
