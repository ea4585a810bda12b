/*
 * Checks the generated table of an object that rises at 21:00 and sets a little later with each
 * row.
 */
#include "sky/eigenes_objekt.h"

#include <gtest/gtest.h>

#include "sky/tagesnummer.h"

namespace velmora {
namespace {

TEST(BerechneObjekt, DreihundertfuenfundsechzigZeilen) {
  PlanetTabelle t;
  BerechneObjekt(TagesNummerVon(1, 1, 2001), t);
  ASSERT_EQ(t.Anzahl(), 365);
  EXPECT_EQ(t[1].Datum, 109880);
  EXPECT_EQ(t[365].Datum, 110244);
  EXPECT_DOUBLE_EQ(t[1].Zeit(PlanetTag::Aufgang), 21.0);
  // Setting is 23 + row/300 and the meridian the midpoint of rising and setting, so row 300 gives
  // 24.0, not wrapped to 0, and 22.5.
  EXPECT_NEAR(t[1].Zeit(PlanetTag::Untergang), 23.0 + 1.0 / 300, 1e-12);
  EXPECT_NEAR(t[1].Zeit(PlanetTag::Meridian), 22.0 + 1.0 / 600, 1e-12);
  EXPECT_DOUBLE_EQ(t[300].Zeit(PlanetTag::Untergang), 24.0);
  EXPECT_DOUBLE_EQ(t[300].Zeit(PlanetTag::Meridian), 22.5);
  EXPECT_DOUBLE_EQ(t[1].Beleuchtet, 1.0);
  EXPECT_DOUBLE_EQ(t[1].Helligkeit, 0.0);

  // Refilling the same table must replace its rows, or the count would be 730.
  BerechneObjekt(TagesNummerVon(1, 1, 2000), t);  // leap year: 31 December has no row
  EXPECT_EQ(t.Anzahl(), 365);
  EXPECT_EQ(t[365].Datum, 109878);
}

}  // namespace
}  // namespace velmora
