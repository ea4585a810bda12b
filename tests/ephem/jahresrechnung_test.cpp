// The year computation where the year file writes "-": nights without astronomical darkness, the
// midnight Sun and the polar night, a day without moonrise; and the sign of the elongation.
#include "ephem/jahresrechnung.h"

#include <gtest/gtest.h>

#include "ephem/zeit.h"

namespace velmora::ephem {
namespace {

const Standort kBerlin{52.52, 13.40, 34, "Berlin"};
const Standort kTromsoe{69.65, 18.96, 0, "Tromsø"};

const std::vector<Tageszeile>& Zeilen(const Jahresdaten& d, Koerper k) {
  return d.Tage[static_cast<std::size_t>(Index(k))];
}

TEST(Jahresrechnung, SonneUndDaemmerungenFehlenWoSieNichtStattfinden) {
  struct Fall {
    const Standort& Ort;
    Kalendertag Tag;
    std::array<bool, 8> Vorhanden;  // rise, set, civil, nautical, astronomical begin and end
  };
  const Fall faelle[] = {
      {kBerlin, {21, 3, 2026}, {true, true, true, true, true, true, true, true}},
      // The Sun stays 14° below the horizon at midnight: no astronomical night.
      {kBerlin, {21, 6, 2026}, {true, true, true, true, true, true, false, false}},
      {kTromsoe, {21, 6, 2026}, {false, false, false, false, false, false, false, false}},
      // Polar night: no sunrise, but the Sun still climbs to −3°.
      {kTromsoe, {21, 12, 2026}, {false, false, true, true, true, true, true, true}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Ort.Name + " " + std::to_string(f.Tag.Tag) + "." + std::to_string(f.Tag.Monat));
    const Jahresdaten d = Berechnen({JdnVon(f.Tag), 1}, f.Ort, {});
    const Tageszeile& z = Zeilen(d, Koerper::Sonne)[0];
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(z.Zeiten[i].has_value(), f.Vorhanden[i]) << i;
  }
}

TEST(Jahresrechnung, OhneAstronomischeNachtDenGanzenFruehsommerUeber) {
  const Jahresdaten d = Berechnen({JdnVon({1, 6, 2026}), 40}, kBerlin, {});
  int ohne = 0;
  for (const Tageszeile& z : Zeilen(d, Koerper::Sonne)) {
    EXPECT_EQ(z.Zeiten[6].has_value(), z.Zeiten[7].has_value());
    EXPECT_TRUE(z.Zeiten[4] && z.Zeiten[5]);  // nautical twilight all summer long
    ohne += !z.Zeiten[6];
  }
  EXPECT_GT(ohne, 30);
}

TEST(Jahresrechnung, TagOhneMondaufgang) {
  // The Moon rises at 23:01 on 6 February 2026 and next at 00:17 on 8 February.
  const Jahresdaten d = Berechnen({JdnVon({6, 2, 2026}), 3}, kBerlin, {});
  const auto& mond = Zeilen(d, Koerper::Mond);
  EXPECT_EQ(mond[0].Zeiten[0], 23 * 60 + 1);
  EXPECT_FALSE(mond[1].Zeiten[0]);
  EXPECT_TRUE(mond[1].Zeiten[1]);  // it sets that day all the same
  EXPECT_EQ(mond[2].Zeiten[0], 17);
}

TEST(Jahresrechnung, ElongationOestlichPositivWestlichNegativ) {
  struct Fall {
    Koerper Objekt;
    Kalendertag Tag;
    bool Oestlich;
  };
  const Fall faelle[] = {
      {Koerper::Venus, {1, 1, 2026}, false},    // morning star until the conjunction of 6 January
      {Koerper::Venus, {12, 1, 2026}, true},    // evening star after it
      {Koerper::Jupiter, {5, 1, 2026}, false},  // before the opposition of 10 January
      {Koerper::Jupiter, {15, 1, 2026}, true},
      {Koerper::Mond, {1, 1, 2026}, true},   // waxing before the full Moon of 3 January
      {Koerper::Mond, {6, 1, 2026}, false},  // waning
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(Name(f.Objekt)) + " " + std::to_string(f.Tag.Tag) + ".1.");
    const Jahresdaten d = Berechnen({JdnVon(f.Tag), 1}, kBerlin, {});
    EXPECT_EQ(Zeilen(d, f.Objekt)[0].Werte->Elongation > 0, f.Oestlich);
  }
}

}  // namespace
}  // namespace velmora::ephem
