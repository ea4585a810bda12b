// The German text forms: dates over the calendar's edges, clock times at the day's turn, and
// numbers with their comma and minus sign.
#include "sky/textformen.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Textformen, Datum) {
  EXPECT_EQ(DatumText(TagesNummerVon(29, 2, 2100)), "01.03.2100");  // 2100 has no 29 February
  EXPECT_EQ(DatumText(TagesNummerVon(31, 12, 1999) + 0.999), "31.12.1999");
  EXPECT_EQ(DatumText(Kalendertag{9, 8, 2022}), "09.08.2022");
  EXPECT_EQ(DatumText(Kalendertag{1, 1, 987}), "01.01.0987");
}

// Day fractions to the nearest minute; a day's last half minute reads 00:00, and AufMinute
// gives it the next day.
TEST(Textformen, Uhrzeit) {
  const struct {
    double datum;
    const char* uhrzeit;
  } faelle[] = {
      {100.0, "00:00"}, {100.5, "12:00"}, {100 + 21.5 / 24, "21:30"},
      {100 + 1439.0 / 1440, "23:59"}, {101 - 10.0 / 86400, "00:00"}, {100 + 29.0 / 86400, "00:00"},
  };
  for (const auto& f : faelle) EXPECT_EQ(UhrzeitText(f.datum), f.uhrzeit) << f.datum;
  EXPECT_EQ(AufMinute(101 - 10.0 / 86400), 101);
  EXPECT_EQ(DatumText(AufMinute(TagesNummerVon(31, 12, 2026) + 1 - 10.0 / 86400)), "01.01.2027");
  EXPECT_EQ(UhrzeitDerMinute(0), "00:00");
  EXPECT_EQ(UhrzeitDerMinute(1439), "23:59");
  EXPECT_EQ(UhrzeitDerMinute(9 * 60 + 5), "09:05");
}

TEST(Textformen, Zahl) {
  const struct {
    double wert;
    int stellen;
    const char* text;
  } faelle[] = {
      {-2.414, 2, "−2,41"}, {2.415, 1, "2,4"}, {384400.4, 0, "384400"}, {0.00004, 4, "0,0000"},
      {-0.00004, 4, "0,0000"}, {-0.4, 0, "0"}, {-0.6, 0, "−1"}, {1.52369, 4, "1,5237"},
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.wert, f.stellen), f.text) << f.wert;
}

}  // namespace
}  // namespace velmora
