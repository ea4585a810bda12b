// Jupiter's moon events of two whole site-years against contacts computed independently with
// Astronomy Engine's L1.2 positions and a contact geometry of its own
// (tests/ephem/referenz_l1/kontakte.js, which wrote referenz_l1.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ephem/jahresrechnung.h"
#include "ephem/jmonde.h"
#include "tests/ephem/referenz_l1.h"

namespace velmora::ephem {
namespace {

// A MEZ minute of the file as a UT Julian date.
double UtVon(long long jdn, int minute) { return jdn - 0.5 + (minute - 60) / 1440.0; }

TEST(JupitermondeL1, JederKontaktAufDieMinuteUndKeinSichtbaresEreignisFehlt) {
  for (int o = 0; o < static_cast<int>(std::size(kL1Orte)); ++o) {
    const L1Ort& ort = kL1Orte[o];
    SCOPED_TRACE(std::string(ort.Name) + " " + std::to_string(ort.Jahr));
    const Jahresdaten d = Berechnen(JahrAlsTagesfolge(ort.Jahr),
                                    {ort.Breite, ort.Laenge, ort.Hoehe, ""}, {60, 2026, 1, 1, 1.5});
    std::vector<const L1Kontakt*> gefunden;
    for (const JMondZeile& z : d.JMonde) {
      const double beginn = UtVon(z.Jdn, z.Beginn);
      const double ende = UtVon(z.Jdn, z.Ende) + (z.Ende < z.Beginn ? 1 : 0);
      const std::string name = std::string(kMondNamen[z.Mond - 1]) + " " + z.Art + " " +
                               std::to_string(z.Jdn) + " " + std::to_string(z.Beginn);
      // The partner: the same satellite's reference event that begins nearest.
      const auto r = std::min_element(std::begin(kL1Kontakte), std::end(kL1Kontakte),
                                      [&](const L1Kontakt& a, const L1Kontakt& b) {
                                        const auto abstand = [&](const L1Kontakt& k) {
                                          return k.Ort == o && k.Mond == z.Mond
                                                     ? std::fabs(k.Beginn - beginn)
                                                     : 1e9;
                                        };
                                        return abstand(a) < abstand(b);
                                      });
      if (r->Ort != o || r->Mond != z.Mond || std::fabs(r->Beginn - beginn) > 0.02) {
        ADD_FAILURE() << name << ": not in the reference";
        continue;
      }
      gefunden.push_back(&*r);
      // The file's minutes are rounded: within one minute of the exact reference.
      EXPECT_EQ(z.Art, r->Art) << name;
      EXPECT_LE(std::fabs(beginn - r->Beginn) * 1440, 1.0) << name << " begin";
      EXPECT_LE(std::fabs(ende - r->Ende) * 1440, 1.0) << name << " end";
    }
    for (const L1Kontakt& k : kL1Kontakte)
      if (k.Ort == o && k.Sicher && std::find(gefunden.begin(), gefunden.end(), &k) == gefunden.end())
        ADD_FAILURE() << kMondNamen[k.Mond - 1] << " " << k.Art << " at JD " << k.Beginn
                      << ": clearly visible, but missing";
  }
}

}  // namespace
}  // namespace velmora::ephem
