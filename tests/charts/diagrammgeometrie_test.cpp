#include "charts/diagrammgeometrie.h"

#include <gtest/gtest.h>

#include "sky/zeitraum.h"

namespace velmora {
namespace {

const Zeitraum k2001 = ZeitraumSetzen(0, 2001);
const double kJuli = 110060;  // 1 July 2001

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

// The clocks change at 02:00 MEZ on 25 March and 28 October 2001. A night is named by the date
// on which it begins; its evening at 21:00 MEZ lies at height 144 (168 in MESZ), its morning at
// 06:00 MEZ at 360 (384 in MESZ).
TEST(ZeitZuY, UhrumstellungNachDemAugenblick) {
  const double b = k2001.SommerzeitBeginn, e = k2001.SommerzeitEnde;
  struct Fall { const char* nacht; double datum, zeit; int hoehe; };
  const Fall faelle[] = {
      {"23./24. März, Morgen", b - 2, 6.0, 360},
      {"24./25. März, Abend", b - 1, 21.0, 144},
      {"24./25. März, Morgen", b - 1, 6.0, 384},  // the clocks went forward at 02:00
      {"24./25. März, 01:59", b - 1, 1.99, 264},
      {"24./25. März, 02:00", b - 1, 2.0, 288},
      {"25./26. März, Abend", b, 21.0, 168},
      {"25./26. März, Morgen", b, 6.0, 384},
      {"27./28. Okt., Abend", e - 1, 21.0, 168},
      {"27./28. Okt., 01:59", e - 1, 1.99, 288},
      {"27./28. Okt., 02:00", e - 1, 2.0, 264},  // back to 02:00: the clocks went back
      {"27./28. Okt., Morgen", e - 1, 6.0, 360},  // sunrise about 07:06, not 08:06
      {"28./29. Okt., Abend", e, 21.0, 144},
      {"28./29. Okt., Morgen", e, 6.0, 360},
      // A column between two days shows the night of its day.
      {"24./25. März, Mittag danach", b - 0.5, 21.0, 144},
      {"24./25. März, Mittag danach", b - 0.5, 6.0, 384},
      {"27./28. Okt., Mittag danach", e - 0.5, 6.0, 360},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ZeitZuY(false, f.datum, f.zeit, Zeitskala::MezMesz, k2001), f.hoehe) << f.nacht;
  // MEZ and UT do not change on these nights.
  for (double d : {b - 1, b, e - 1, e}) {
    EXPECT_EQ(ZeitZuY(false, d, 21.0, Zeitskala::Mez, k2001), 144);
    EXPECT_EQ(ZeitZuY(false, d, 6.0, Zeitskala::Ut, k2001), 336);
  }
}

TEST(ZeitZuY, OhneKorrekturIgnoriertZeitskala) {
  for (Zeitskala m : {Zeitskala::MezMesz, Zeitskala::Mez, Zeitskala::Ut})
    EXPECT_EQ(ZeitZuY(true, kJuli, 21.0, m, k2001), 144);
}

TEST(ZeitZuY, UnsinnigeZeitenUeberlaufenNicht) {
  // A bad file may hold absurd hours; they land far outside the chart instead of overflowing.
  EXPECT_EQ(ZeitZuY(false, kJuli, -1e300, Zeitskala::Mez, k2001), -1000000);
  EXPECT_EQ(ZeitZuY(false, kJuli, 1e300, Zeitskala::Mez, k2001), 1000000);
}

TEST(Diagrammgeometrie, AbgeleiteteMasse) {
  EXPECT_EQ(BildBreite, 832);
  EXPECT_EQ(BildHoehe, 507);
  EXPECT_EQ(PixelProTag, 2);
  EXPECT_EQ(ZeitSkala, 24.0);
  EXPECT_DOUBLE_EQ(kGeometrie.TagBreite(28), 732.0 / 28);
}

TEST(YVonUnten, ZeilenDerHoehen) {
  EXPECT_EQ(YVonUnten(RandUnten + 216), 253);
  EXPECT_EQ(YVonUnten(RandUnten), 469);
  EXPECT_EQ(YVonUnten(RandUnten + PlotHoehe), 37);
}

}  // namespace
}  // namespace velmora
