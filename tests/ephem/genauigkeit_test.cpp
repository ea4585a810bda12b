// Agreement with the independent reference (python3-ephem, see make_reference.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include "tests/ephem/referenzwerte.h"
#include "ephem/jahresrechnung.h"
#include "ephem/jmonde.h"

namespace velmora::ephem {
namespace {

using namespace referenz;

// The reference moment as (unrounded) minutes of the MEZ day jdn.
double Minuten(double jdUt, long long jdn) { return (jdUt - MezTagesbeginn(jdn)) * 1440; }

// One computed day per site and date, shared by the reference rows that ask for it.
class Tage {
 public:
  const Jahresdaten& Von(int ort, const Kalendertag& tag) {
    auto [es, neu] = tage_.try_emplace({ort, JdnVon(tag)});
    if (neu) es->second = Berechnen({JdnVon(tag), 1}, kOrte[ort], GrsAngabe{});
    return es->second;
  }

 private:
  std::map<std::pair<int, long long>, Jahresdaten> tage_;
};

const Tageszeile& ZeileVon(const Jahresdaten& d, Koerper k) {
  return d.Tage[static_cast<std::size_t>(Index(k))].front();
}

TEST(Genauigkeit, AufgaengeUntergaengeMeridianeUndDaemmerungenAufEineMinute) {
  Tage tage;
  for (const Horizontzeile& r : kHorizont) {
    const long long jdn = JdnVon(r.Tag);
    const Tageszeile& z = ZeileVon(tage.Von(r.Ort, r.Tag), r.Objekt);
    ASSERT_EQ(z.Zeiten.size(), r.Zeiten.size());
    for (std::size_t i = 0; i < r.Zeiten.size(); ++i) {
      SCOPED_TRACE(std::string(kOrte[r.Ort].Name) + " " + std::to_string(r.Tag.Tag) + "." +
                   std::to_string(r.Tag.Monat) + ". " + Name(r.Objekt) + " Spalte " +
                   std::to_string(i + 2));
      if (std::isnan(r.Zeiten[i])) {
        EXPECT_FALSE(z.Zeiten[i]);
      } else {
        ASSERT_TRUE(z.Zeiten[i]);
        EXPECT_NEAR(*z.Zeiten[i], Minuten(r.Zeiten[i], jdn), 1.0);
      }
    }
  }
}

// What to expect of each body against python3-ephem. Where the two programs use different
// photometric constants or radii, the comparison allows for it and says why; NaN: not compared.
struct Erwartung {
  double Helligkeit;         // tolerance, magnitudes
  double HelligkeitVersatz;  // ours minus the reference, from differing constants
  double Durchmesser;        // relative tolerance
};
constexpr double kNichtVerglichen = std::numeric_limits<double>::quiet_NaN();

Erwartung ErwartungFuer(Koerper k) {
  switch (k) {
    case Koerper::Mond:    // python-ephem's own lunar phase law: 0.6 to 2.7 mag brighter
    case Koerper::Merkur:  // its phase law parts from the Almanac's beyond a phase angle of 60°
      return {kNichtVerglichen, 0, 0.005};
    case Koerper::Venus:  // V(1,0) −4.29 there, −4.40 here, and another phase law; clouds 0.6 %
                          // higher
      return {0.35, 0, 0.007};
    case Koerper::Jupiter:  // V(1,0) −9.25 there, −9.40 here (and in the current Almanac)
      return {0.03, -0.15, 0.005};
    case Koerper::Pluto:  // python-ephem's Pluto is 2.5 times the size New Horizons measured
      return {0.1, 0, kNichtVerglichen};
    default:  // Mars, Saturn with its rings (open 27° in 2017), Uranus, Neptune
      return {0.1, 0, 0.005};
  }
}

TEST(Genauigkeit, TageswerteUm0UhrMez) {
  Tage tage;
  for (const Wertezeile& r : kWerte) {
    const Erscheinung& e = *ZeileVon(tage.Von(0, r.Tag), r.Objekt).Werte;
    SCOPED_TRACE(std::string(Name(r.Objekt)) + " " + std::to_string(r.Tag.Tag) + "." +
                 std::to_string(r.Tag.Monat) + "." + std::to_string(r.Tag.Jahr));
    const Erwartung erwartet = ErwartungFuer(r.Objekt);
    if (!std::isnan(erwartet.Helligkeit)) {
      EXPECT_NEAR(e.Helligkeit - r.Helligkeit, erwartet.HelligkeitVersatz, erwartet.Helligkeit);
    }
    if (!std::isnan(erwartet.Durchmesser)) {
      EXPECT_NEAR(e.Durchmesser / r.Durchmesser, 1, erwartet.Durchmesser);
    }
    EXPECT_NEAR(e.Elongation, r.Elongation, 0.1);
    EXPECT_NEAR(e.Beleuchtet, r.Beleuchtet, 0.002);
    // Distances differ by the light-time convention only (at the moment the light left or arrived).
    const double abstand = r.Objekt == Koerper::Mond ? e.Abstand * kKmProAe : e.Abstand;
    EXPECT_NEAR(abstand / r.Abstand, 1, 3e-4);
  }
}

// Each reference contact against the phenomenon of the same satellite that covers it here;
// occultations and eclipses joined here (BV, VB) are matched by their first and last letter.
TEST(Genauigkeit, KontakteDerJupitermonde) {
  constexpr double kToleranz[] = {2, 2, 4, 4};  // minutes, Io … Callisto
  const double von = kMondkontakte[0].Beginn - 1, bis = std::rbegin(kMondkontakte)->Ende + 1;
  const auto hier = Mondereignisse(Bahnen(von - 2, bis + 2), von, bis);
  for (const Mondkontakt& r : kMondkontakte) {
    SCOPED_TRACE(std::string(kMondNamen[r.Mond - 1]) + " " + r.Art + " " +
                 std::to_string(r.Beginn));
    const auto passend = std::find_if(hier.begin(), hier.end(), [&](const Mondereignis& e) {
      return e.Mond == r.Mond && e.Art.find(r.Art) != std::string::npos && e.Beginn < r.Ende &&
             r.Beginn < e.Ende;
    });
    ASSERT_NE(passend, hier.end());
    const double toleranz = kToleranz[r.Mond - 1] / 1440;
    if (passend->Art.front() == r.Art) {
      EXPECT_NEAR(passend->Beginn, r.Beginn, toleranz);
    }
    if (passend->Art.back() == r.Art) {
      EXPECT_NEAR(passend->Ende, r.Ende, toleranz);
    }
  }
}

}  // namespace
}  // namespace velmora::ephem
