// Jupiter: Meeus' worked examples, the Great Red Spot's transits and the joining of
// occultations and eclipses.
#include "ephem/jupiter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephem/ansicht.h"
#include "ephem/galilei.h"
#include "ephem/jahresrechnung.h"
#include "ephem/jmonde.h"
#include "ephem/zeit.h"

namespace velmora::ephem {
namespace {

TEST(Jupiter, ZentralmeridianUndMondeWieInMeeusBeispielen) {
  // Examples 43.a and 44.b of Astronomical Algorithms: 1992 December 16 at 0h UT.
  const double jde = 2448972.50068;
  const Bahnen bahnen(jde - 2, jde + 2);
  EXPECT_NEAR(ZentralmeridianII(bahnen, jde), 72.74, 0.01);
  const Vektor zuJupiter = Geometrie(bahnen, Koerper::Jupiter, jde).Geozentrisch;
  const double erwartet[4][2] = {
      {-3.4502, 0.2137}, {7.4418, 0.2753}, {1.2011, 0.5900}, {7.0720, 1.0291}};
  // Meeus' series and his 2095 Jupiter radii per AU (we take 71 492 km) against L1.2: the axes,
  // signs and scale agree to a few thousandths of a radius.
  for (std::size_t k = 0; k < 4; ++k) {
    const Satellitenort s = OrtDesSatelliten(k, jde, zuJupiter);
    EXPECT_NEAR(s.X, erwartet[k][0], 0.01) << kMondNamen[k];
    EXPECT_NEAR(s.Y, erwartet[k][1], 0.01) << kMondNamen[k];
  }
}

TEST(Jupiter, GrfDurchgaengeFolgenDemZentralmeridian) {
  const GrsAngabe grs{60, 2026, 1, 1, 1.5};  // JD 2461041.5
  const double von = 2461050.5;
  const Bahnen bahnen(TtVon(von) - 2, TtVon(von) + 12);
  const auto zeiten = GrsDurchgaenge(bahnen, grs, von, von + 10);
  ASSERT_GE(zeiten.size(), 24u);  // one turn in 9 h 56 min, 24.2 in ten days
  for (std::size_t i = 0; i < zeiten.size(); ++i) {
    const double t = zeiten[i];
    EXPECT_NEAR(std::remainder(ZentralmeridianII(bahnen, TtVon(t)) - GrsLaenge(grs, t), 360), 0,
                0.01);
    if (i > 0) {
      EXPECT_NEAR((t - zeiten[i - 1]) * 1440, 9 * 60 + 55.6, 1.0);
    }
  }
}

TEST(Jupiter, GrfNurBeiNachtMitJupiterUeberDemHorizontHoechstensZweiJeDatum) {
  const GrsAngabe grs{60, 2026, 1, 1, 1.5};  // JD 2461041.5
  // Jupiter stands by the Sun in July 2026: no transit can be seen from Berlin.
  EXPECT_TRUE(Berechnen({JdnVon({20, 7, 2026}), 20}, {52.52, 13.40, 34, ""}, grs).Grf.empty());
  // In Tromsø's polar night Jupiter is circumpolar: up to three transits on a date in the dark.
  const Jahresdaten d = Berechnen({JdnVon({1, 1, 2026}), 10}, {69.65, 18.96, 0, ""}, grs);
  ASSERT_FALSE(d.Grf.empty());
  int zwei = 0;
  for (const GrfZeile& z : d.Grf) {
    ASSERT_GE(z.Durchgaenge.size(), 1u);
    ASSERT_LE(z.Durchgaenge.size(), 2u);
    zwei += z.Durchgaenge.size() == 2;
  }
  EXPECT_GT(zwei, 5);
}

TEST(Jupiter, BedeckungUndVerfinsterungWerdenEinEreignis) {
  struct Fall {
    std::vector<Mondereignis> Einzeln;
    std::vector<Mondereignis> Verbunden;
  };
  const Fall faelle[] = {
      // Before the opposition the satellite vanishes into the shadow and reappears from behind
      // the disc; after it, it vanishes behind the disc and reappears from the shadow.
      {{{1, "V", 0, 2}, {1, "B", 1, 3}}, {{1, "VB", 0, 3}}},
      {{{2, "B", 0, 2}, {2, "V", 1, 3}}, {{2, "BV", 0, 3}}},
      {{{3, "B", 0, 3}, {3, "V", 1, 2}}, {{3, "B", 0, 3}}},  // eclipsed while hidden
      {{{4, "V", 0, 1}, {4, "B", 2, 3}}, {{4, "V", 0, 1}, {4, "B", 2, 3}}},
      {{{1, "B", 0, 2}, {2, "V", 1, 3}}, {{1, "B", 0, 2}, {2, "V", 1, 3}}},  // two satellites
      {{{1, "D", 0, 2}, {1, "S", 1, 3}}, {{1, "D", 0, 2}, {1, "S", 1, 3}}},  // on the disc
  };
  for (const Fall& f : faelle) {
    const auto ergebnis = BedeckungUndVerfinsterungVerbinden(f.Einzeln);
    ASSERT_EQ(ergebnis.size(), f.Verbunden.size()) << f.Einzeln[0].Art << f.Einzeln[1].Art;
    for (std::size_t i = 0; i < ergebnis.size(); ++i) {
      EXPECT_EQ(ergebnis[i].Mond, f.Verbunden[i].Mond);
      EXPECT_EQ(ergebnis[i].Art, f.Verbunden[i].Art);
      EXPECT_EQ(ergebnis[i].Beginn, f.Verbunden[i].Beginn);
      EXPECT_EQ(ergebnis[i].Ende, f.Verbunden[i].Ende);
    }
  }
}

}  // namespace
}  // namespace velmora::ephem
