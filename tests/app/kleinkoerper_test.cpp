#include "app/kleinkoerper.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

Bahnelemente MitEpoche(double jd) {
  Bahnelemente b;
  b.Epoche = jd;
  return b;
}

// The day begins at midnight, half a Julian Day after the Julian Day Number's noon.
TEST(Kleinkoerper, EpochenText) {
  EXPECT_EQ(EpochenText(MitEpoche(2459800.5)), "09.08.2022");  // the MPC's K2289
  EXPECT_EQ(EpochenText(MitEpoche(2459800.4)), "08.08.2022");
}

// 2026 runs from JD 2461041.5 to 2461406.5; a year is 365.25 days either side of it.
TEST(Kleinkoerper, EpochenWarnungAbEinemJahrAbstand) {
  const struct {
    double epoche;
    const char* warnung;  // its beginning, or none
  } faelle[] = {
      {2461041.5 - 365.25, nullptr},
      {2461041.5 - 365.26, "Die Epoche der Bahnelemente (31.12.2024) liegt mehr als ein Jahr vor 2026"},
      {2461200.0, nullptr},
      {2461406.5 + 365.25, nullptr},
      {2461406.5 + 365.26, "Die Epoche der Bahnelemente (01.01.2028) liegt mehr als ein Jahr nach 2026"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.epoche);
    const auto warnung = EpochenWarnung(MitEpoche(f.epoche), 2026);
    ASSERT_EQ(warnung.has_value(), f.warnung != nullptr);
    if (warnung) {
      EXPECT_TRUE(warnung->starts_with(f.warnung)) << *warnung;
    }
  }
}

}  // namespace
}  // namespace velmora::test
