// The sky's year at Berlin in 2026 and 2027 against Astronomy Engine (referenz_himmel.h): every
// event of the reference within its tolerance of ours, and none of ours without one in it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "ephem/himmelsjahr.h"
#include "ephem/zeit.h"
#include "referenz_himmel.h"

namespace velmora::ephem {
namespace {

const Standort kBerlin{52.52, 13.40, 34, "Berlin"};

struct Grenze {
  double Minuten;
  double AbstandGrad = 0.15;
};

// How far apart ours and the reference's may be: the events at a crossing of longitudes are
// sharp; the turns of a distance, an elongation or a brightness are flat and their moments soft.
Grenze GrenzeFuer(std::string_view e) {
  const auto hat = [&](std::string_view teil) { return e.find(teil) != std::string_view::npos; };
  if (hat("anfang")) return {1};
  if (hat("Erde im")) return {60};
  if (hat("Erdmond: Erd")) return {60};
  if (hat("Erdmond: ")) return {2};
  if (hat("Meteorstrom")) return {1440};
  if (hat("Konjunktion Mond")) return {15};
  if (e.starts_with("Konjunktion ")) return {90};
  if (hat("Elongation")) return {180};
  // The nearest approach of Neptune and Pluto changes the distance by 10⁻⁸ AU in hours; the
  // brightest crescent of Venus depends on the magnitude formula (Astronomy Engine: Mallama).
  if (hat("Erdnähe")) return {360};
  if (hat("Helligkeit")) return {1440};
  return {10};  // conjunctions with the Sun and oppositions
}

TEST(HimmelsjahrGenauigkeit, WieAstronomyEngineInBerlin) {
  for (int jahr : {2026, 2027}) {
    SCOPED_TRACE(jahr);
    const Himmelsjahr j = HimmelsjahrVon(jahr, kBerlin);
    const double von = MezTagesbeginn(JdnVon(Kalendertag{1, 1, jahr}));
    const double bis = MezTagesbeginn(JdnVon(Kalendertag{1, 1, jahr + 1}));
    std::set<std::string> vergleichbar;  // the kinds of event the reference holds
    for (const HimmelsReferenz& r : kHimmelsReferenz) {
      if (r.Jahr != jahr || r.Ut < von || r.Ut >= bis) continue;
      vergleichbar.insert(r.Ereignis);
      const Grenze g = GrenzeFuer(r.Ereignis);
      const Himmelsereignis* naechstes = nullptr;
      for (const Himmelsereignis& e : j.Ereignisse)
        if (e.Ereignis == r.Ereignis &&
            (!naechstes || std::fabs(e.Ut - r.Ut) < std::fabs(naechstes->Ut - r.Ut)))
          naechstes = &e;
      if (!naechstes) {
        ADD_FAILURE() << "fehlt: " << r.Ereignis << " " << r.Ut;
        continue;
      }
      EXPECT_LE(std::fabs(naechstes->Ut - r.Ut) * 1440, g.Minuten) << r.Ereignis << " " << r.Ut;
      if (r.Abstand >= 0) {
        const auto p = naechstes->Angaben.find("Abstand ");
        ASSERT_NE(p, std::string::npos) << naechstes->Angaben;
        std::string zahl = naechstes->Angaben.substr(p + 8, naechstes->Angaben.find("°") - p - 8);
        zahl.replace(zahl.find(','), 1, ".");
        // Ours is written to 0.1°.
        EXPECT_LE(std::fabs(std::stod(zahl) - r.Abstand), g.AbstandGrad + 0.05) << r.Ereignis;
      }
    }
    for (const Himmelsereignis& e : j.Ereignisse) {
      if (!vergleichbar.contains(e.Ereignis)) continue;
      bool gefunden = false;
      for (const HimmelsReferenz& r : kHimmelsReferenz)
        gefunden |= r.Jahr == jahr && e.Ereignis == r.Ereignis &&
                    std::fabs(e.Ut - r.Ut) * 1440 <= GrenzeFuer(r.Ereignis).Minuten;
      EXPECT_TRUE(gefunden) << "erfunden: " << e.Ereignis << " " << e.Ut;
    }
  }
}

}  // namespace
}  // namespace velmora::ephem
