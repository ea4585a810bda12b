/*
 * Pins how a clock time becomes a height on the chart and a height becomes a pixel row. ZeitZuY
 * shifts the time by the chosen scale and places it; YVonUnten flips the height, as rows count
 * downwards. The cases share one period for 2001, which supplies the summer-time limits.
 */
#include "sky/achse.h"

#include <gtest/gtest.h>

#include "sky/zeitraum.h"

namespace velmora {
namespace {

const Zeitraum k2001 = ZeitraumSetzen(0, 2001);
const double kJuli = 110060;  // 1 July 2001

// An hour is 24 units and midnight lies at 216; times after 12:00 count as the evening before. So
// 21.0 gives 216 - 3 * 24 = 144, and UT midnight sits one hour lower at 192.
TEST(ZeitZuY, HoehenDerUhrzeiten) {
  struct Fall { Zeitskala modus; double datum, zeit; int hoehe; };
  const Fall faelle[] = {
      {Zeitskala::Mez, kJuli, 0.0, 216},     {Zeitskala::Mez, kJuli, 21.0, 144},
      {Zeitskala::Mez, kJuli, 6.5, 372},     {Zeitskala::Mez, kJuli, 15.0, 0},
      {Zeitskala::Mez, kJuli, 9.0, 432},     {Zeitskala::Mez, kJuli, 12.0, 504},
      {Zeitskala::Mez, kJuli, 12.0001, -72},  // noon is the seam of the axis
      {Zeitskala::Ut, kJuli, 0.0, 192},      {Zeitskala::MezMesz, kJuli, 21.0, 168},
      {Zeitskala::MezMesz, 109880, 21.0, 144},  // January: no summer time
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ZeitZuY(false, f.datum, f.zeit, f.modus, k2001), f.hoehe) << f.zeit;
}

// The start date itself still has winter time, while the end date still has summer time.
TEST(ZeitZuY, SommerzeitFensterGrenzen) {
  const double b = k2001.SommerzeitBeginn, e = k2001.SommerzeitEnde;
  const auto h = [](double d) { return ZeitZuY(false, d, 0.0, Zeitskala::MezMesz, k2001); };
  EXPECT_EQ(h(b), 216);
  EXPECT_EQ(h(b + 0.5), 240);
  EXPECT_EQ(h(b + 1), 240);
  EXPECT_EQ(h(e), 240);
  EXPECT_EQ(h(e + 1), 216);
}

// With the flag set, the July time keeps 144, where MezMesz would otherwise give 168.
TEST(ZeitZuY, OhneKorrekturIgnoriertZeitskala) {
  for (Zeitskala m : {Zeitskala::MezMesz, Zeitskala::Mez, Zeitskala::Ut})
    EXPECT_EQ(ZeitZuY(true, kJuli, 21.0, m, k2001), 144);
}

// The limit must apply before the conversion to int, which is undefined for values out of range.
TEST(ZeitZuY, UnsinnigeZeitenUeberlaufenNicht) {
  // A bad file may hold absurd hours; they land far outside the chart instead of overflowing.
  EXPECT_EQ(ZeitZuY(false, kJuli, -1e300, Zeitskala::Mez, k2001), -1000000);
  EXPECT_EQ(ZeitZuY(false, kJuli, 1e300, Zeitskala::Mez, k2001), 1000000);
}

// The row is 469 minus the height above RandUnten: 469 - 216 = 253.
TEST(YVonUnten, ZeilenDerHoehen) {
  EXPECT_EQ(YVonUnten(RandUnten + 216), 253);
  EXPECT_EQ(YVonUnten(RandUnten), 469);
  EXPECT_EQ(YVonUnten(RandUnten + PlotHoehe), 37);
}

}  // namespace
}  // namespace velmora
