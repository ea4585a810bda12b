#include "charts/sichtbar/daemmerung.h"

#include <gtest/gtest.h>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

// Sunrise 06:00, sunset 18:00, civil 05:30 / 18:30, nautical 05:00 / 19:00, astronomical
// 04:30 / 19:30, every day of the year.
constexpr std::array<double, 8> kZeiten = {6.0, 18.0, 5.5, 18.5, 5.0, 19.0, 4.5, 19.5};

struct Fall {
  const char* name;
  int zeileMez;  // 469 − (hours from midnight · 24 + 216)
  Farbe farbe;
};
constexpr Fall kFaelle[] = {
    {"Aufgang", 109, Rgb(128, 128, 255)},          {"Untergang", 397, Rgb(128, 128, 255)},
    {"BuergerlichBeginn", 121, Rgb(128, 128, 144)}, {"BuergerlichEnde", 385, Rgb(128, 128, 144)},
    {"NautischBeginn", 133, Rgb(128, 128, 176)},    {"NautischEnde", 373, Rgb(128, 128, 176)},
    {"AstronomischBeginn", 145, Rgb(128, 128, 208)}, {"AstronomischEnde", 361, Rgb(128, 128, 208)},
};

struct Daemmerung : Testleinwand {
  explicit Daemmerung(velmora::Zeitskala modus, int monat = 0) : Testleinwand(2001, monat, modus) {
    SonneKonstant(kZeiten);
    ZeichneDaemmerung(C, Sicht());
  }
};

TEST(ZeichneDaemmerung, AchtKurvenInIhrenFarbenUndZeilen) {
  const Daemmerung mez(velmora::Zeitskala::Mez);
  const Daemmerung sommer(velmora::Zeitskala::MezMesz);
  // Column 100 is 26 January, column 412 is 1 July (inside summer time).
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    // Two pixels wide: the row and the one below it.
    for (int x : {100, 412}) {
      EXPECT_EQ(mez.Pixel(x, f.zeileMez), f.farbe);
      EXPECT_EQ(mez.Pixel(x, f.zeileMez + 1), f.farbe);
      EXPECT_EQ(mez.Pixel(x, f.zeileMez - 1), kWeiss);
    }
    // In the MEZ/MESZ scale the summer half year lies one hour (24 pixels) higher.
    EXPECT_EQ(sommer.Pixel(100, f.zeileMez), f.farbe);
    EXPECT_EQ(sommer.Pixel(412, f.zeileMez - 24), f.farbe);
    EXPECT_NE(sommer.Pixel(412, f.zeileMez + 1), f.farbe);
  }
  // UT: one hour lower all year.
  const Daemmerung ut(velmora::Zeitskala::Ut);
  EXPECT_EQ(ut.Pixel(412, 397 + 24), kFaelle[1].farbe);
}

TEST(ZeichneDaemmerung, SpaltenNachDemEndeDesZeitraumsBleibenLeer) {
  // Year view of 2001: the last point is 31 December at column 778, the end of the last line
  // (not painted itself, but covered by the stamp of 777); the columns after it stay white.
  const Daemmerung jahr(velmora::Zeitskala::Mez);
  EXPECT_EQ(jahr.Pixel(778, 397), kFaelle[1].farbe);
  EXPECT_EQ(jahr.Pixel(779, 397), kWeiss);
  // January: the last point is 50 + 708 = 758; the 24 columns to its right stay white.
  const Daemmerung januar(velmora::Zeitskala::Mez, 1);
  EXPECT_EQ(januar.Pixel(50, 397), kFaelle[1].farbe);
  EXPECT_EQ(januar.Pixel(758, 397), kFaelle[1].farbe);
  EXPECT_EQ(januar.Pixel(759, 397), kWeiss);
}

TEST(ZeichneDaemmerung, KurveAusserhalbDesPlotsBleibtUngezeichnet) {
  // Sunset at 14:30 lies 12 pixels below the plot (row 481): the curve is held to the plot like
  // every layer, so nothing of it runs through the date rows below.
  Testleinwand t(2001);
  std::array<double, 8> zeiten = kZeiten;
  zeiten[1] = 14.5;
  t.SonneKonstant(zeiten);
  ZeichneDaemmerung(t.C, t.Sicht());
  EXPECT_TRUE(t.Weiss(0, 471, BildBreite - 1, BildHoehe - 1));
  EXPECT_EQ(t.Pixel(400, kFaelle[2].zeileMez), kFaelle[2].farbe);  // the other curves are drawn
}

TEST(ZeichneDaemmerung, OhneSonnenzeilenNichts) {
  Testleinwand t(2001);
  ZeichneDaemmerung(t.C, t.Sicht());
  EXPECT_TRUE(t.AllesWeiss());
}

}  // namespace
}  // namespace velmora::test
