#include "sky/tagesnummer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TagesNummer, BekannteTage) {
  struct Fall { int tag, monat, jahr; double nummer; };
  const Fall faelle[] = {
      {1, 1, 2000, 109514},  {31, 12, 2000, 109879}, {29, 2, 2000, 109573},
      {0, 3, 2000, 109573},  // day 0 is the last day of the month before
      {1, 13, 2000, 109880}, {1, 1, 2001, 109880},   // month 13 is January of the next year
      {1, 1, 1997, 108419},  {1, 1, 2100, 146039},
      // 2100 is no leap year: the count runs on without a 29 February
      {28, 2, 2100, 146097}, {1, 3, 2100, 146098},  {0, 3, 2100, 146097}, {31, 12, 2100, 146403},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(TagesNummerVon(f.tag, f.monat, f.jahr), f.nummer)
        << f.tag << "." << f.monat << "." << f.jahr;
}

TEST(TagesNummer, ZurueckZumKalendertag) {
  // Every day of the years the program handles, and a moment late in a day, come back as the
  // date they were made from; the JDN of day 0 is the epoch.
  for (double n = TagesNummerVon(1, 1, 1996); n <= TagesNummerVon(31, 12, 2101); ++n) {
    const Kalendertag d = KalendertagVon(n + 0.99);
    ASSERT_EQ(TagesNummerVon(d.Tag, d.Monat, d.Jahr), n);
    ASSERT_EQ(JdnVon(d), JdnVon(n));
  }
  EXPECT_EQ(JdnVon(0.0), kJdnDerTagesNummerNull);
  EXPECT_EQ(JdnVon(Kalendertag{1, 1, 2000}), 2451545);
  const Kalendertag d = KalendertagVonJdn(2451545);
  EXPECT_EQ(d.Tag * 1000000 + d.Monat * 10000 + d.Jahr, 1012000);
}

TEST(TagesNummer, Wochentag) {
  EXPECT_EQ(Wochentag(109514), 6);                        // 1 January 2000, a Saturday
  EXPECT_EQ(Wochentag(TagesNummerVon(1, 1, 2001)), 1);    // a Monday
  EXPECT_EQ(Wochentag(TagesNummerVon(31, 12, 2100)), 5);  // a Friday
}

}  // namespace
}  // namespace velmora
