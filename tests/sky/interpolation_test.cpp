#include "sky/interpolation.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Interpoliere, LinearMitWaechtern) {
  EXPECT_DOUBLE_EQ(Interpoliere(15, 10, 20, 1.0, 3.0), 2.0);
  EXPECT_DOUBLE_EQ(Interpoliere(25, 10, 20, 1.0, 3.0), 4.0);       // extrapolates
  EXPECT_DOUBLE_EQ(Interpoliere(10.005, 10, 20, 1.0, 3.0), 1.0);   // near d1
  EXPECT_DOUBLE_EQ(Interpoliere(19.995, 10, 20, 1.0, 3.0), 3.0);   // near d2
  EXPECT_DOUBLE_EQ(Interpoliere(15, 10, 10.005, 1.0, 3.0), 1.0);   // rows on one date
}

TEST(InterpoliereZeit, UeberMitternachtUndMittag) {
  struct Fall { double w1, w2, ergebnis; };
  const Fall faelle[] = {
      {23.8, 0.2, 0.0},   // through midnight, not through the day
      {11.0, 13.0, 12.0},
      {20.0, 3.0, 23.5},  // 20:00 is −4 h, which does not count as below −4
      {5.0, 19.0, 12.0},  // morning after 04:00 and afternoon: through noon
      {1.0, 3.0, 2.0},
  };
  for (const auto& f : faelle)
    EXPECT_NEAR(InterpoliereZeit(15, 10, 20, f.w1, f.w2), f.ergebnis, 1e-12) << f.w1 << " " << f.w2;
}

TEST(InterpoliereZeit, WaechterGebenWerteUnveraendert) {
  EXPECT_DOUBLE_EQ(InterpoliereZeit(10.001, 10, 20, 23.9, 0.1), 23.9);
  EXPECT_DOUBLE_EQ(InterpoliereZeit(20, 10, 20, 23.9, 25.5), 25.5);
  EXPECT_DOUBLE_EQ(InterpoliereZeit(15, 10, 10, 30.0, 1.0), 30.0);
}

}  // namespace
}  // namespace velmora
