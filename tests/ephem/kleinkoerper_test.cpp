// Comets and minor planets against an independent computation (python3-ephem fed the same
// elements, see make_kleinkoerper_reference.py).
#include "ephem/kleinkoerper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "import/bahnelemente_leser.h"
#include "tests/ephem/referenz_kleinkoerper.h"

namespace velmora::ephem {
namespace {

using namespace referenz;

const Standort kBerlin{52.52, 13.40, 34, "Berlin"};

// Read once and shared by the tests. If the file can't be read the list is empty, and the failure
// appears in the tests as a body not found.
const std::vector<Bahnelemente>& Beispiele() {
  static const std::vector<Bahnelemente> koerper = [] {
    auto l = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
    return l ? l->Koerper : std::vector<Bahnelemente>{};
  }();
  return koerper;
}

TEST(Kleinkoerper, WieEinePlanetenrechnungGegenPythonEphem) {
  for (const Kleinkoerperzeile& r : kKleinkoerper) {
    SCOPED_TRACE(std::string(r.Name) + " " + std::to_string(r.Tag.Tag) + "." +
                 std::to_string(r.Tag.Monat) + "." + std::to_string(r.Tag.Jahr));
    const Bahnelemente* b = KoerperSuchen(Beispiele(), r.Name);
    // A failed ASSERT leaves the whole test, so later reference rows go unchecked; a failed EXPECT
    // lets the loop go on.
    ASSERT_NE(b, nullptr);
    const long long jdn = JdnVon(r.Tag);
    const auto tage = KleinkoerperTage(*b, kBerlin, {jdn, 1});
    ASSERT_EQ(tage.size(), 1u);
    const Tageszeile& z = tage[0];
    // Rise, transit and set within the minute's rounding; none where the reference has none.
    for (std::size_t i = 0; i < 3; ++i) {
      // NaN in the reference marks an event that doesn't happen on that date.
      if (std::isnan(r.Zeiten[i])) {
        EXPECT_FALSE(z.Zeiten[i]) << "Spalte " << i;
      } else {
        ASSERT_TRUE(z.Zeiten[i]) << "Spalte " << i;
        // The reference is a UT Julian date, ours minutes of the MEZ day: a moment 0.25 days after
        // the day's beginning becomes 360, that is 6:00.
        EXPECT_NEAR(*z.Zeiten[i], (r.Zeiten[i] - MezTagesbeginn(jdn)) * 1440, 1.0) << "Spalte " << i;
      }
    }
    // The apparent place within 1′.
    const double t = MezTagesbeginn(jdn);
    const auto ansicht = KleinkoerperSehen(*b, Erdbahn(TtVon(t) - 6, TtVon(t) + 6), t);
    const Vektor soll = Richtung(r.Rektaszension * kGrad, r.Deklination * kGrad);
    // Winkel gives radians; dividing by kGrad makes degrees, and times 60 arcminutes.
    EXPECT_LT(Winkel(ansicht.Koerper.Scheinbar, soll) / kGrad * 60, 1.0);
    // The values: magnitude 0.05, elongation 0.1°, distance 0.1 %; the diameter stays empty.
    ASSERT_TRUE(z.Werte);
    EXPECT_NEAR(z.Werte->Helligkeit, r.Helligkeit, 0.05);
    EXPECT_NEAR(z.Werte->Elongation, r.Elongation, 0.1);
    EXPECT_NEAR(z.Werte->Abstand, r.Abstand, r.Abstand * 0.001);
    EXPECT_EQ(z.Werte->Durchmesser, 0);
  }
}

TEST(Kleinkoerper, PeriheldurchgaengeJePeriodeOderEiner) {
  const Bahnelemente* encke = KoerperSuchen(Beispiele(), "2P/Encke");
  const Bahnelemente* k2 = KoerperSuchen(Beispiele(), "C/2017 K2 (PANSTARRS)");
  ASSERT_TRUE(encke && k2);
  // Encke returns every 3.30 years: 2023-10-22 and then early February 2027.
  const auto e = Periheldurchgaenge(*encke, 2460000.5, 2461800.5);
  // The span is 1800 days and the period about 1205. The passages near JD 2460239 and 2461445 fall
  // inside, the next, near 2462650, does not.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_NEAR(e[0], encke->Periheldurchgang, 1e-9);
  EXPECT_NEAR(e[1] - e[0], 3.30 * 365.25, 3);
  // The first span is the calendar year 2022 and holds the comet's one passage; the second starts
  // in February 2023, where no repeat may turn up.
  EXPECT_EQ(Periheldurchgaenge(*k2, 2459580.5, 2459945.5).size(), 1u);
  EXPECT_TRUE(Periheldurchgaenge(*k2, 2460000.5, 2461000.5).empty());
}

}  // namespace
}  // namespace velmora::ephem
