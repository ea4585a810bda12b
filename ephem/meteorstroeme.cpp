// The maxima of the major meteor showers: the moments at which the Sun reaches the solar
// longitude (J2000) of the International Meteor Organization's working list, with the rate
// at the maximum, the Moon's light and, at a site, how high the radiant stands in the dark
// hours around it.
#include <array>
#include <cmath>
#include <string>

#include "ephem/erscheinung.h"
#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
struct Strom {
  const char* Name;
  double Sonnenlaenge;   // J2000, degrees
  int Zhr;               // zenithal hourly rate at the maximum
  double Rektaszension;  // radiant, J2000, degrees
  double Deklination;
};

// IMO Meteor Shower Calendar, working list of visual showers.
constexpr std::array<Strom, 9> kStroeme = {{
    {"Quadrantiden", 283.15, 80, 230.0, 49.5},
    {"Lyriden", 32.32, 18, 271.0, 34.0},
    {"Eta-Aquariiden", 45.5, 50, 338.0, -1.0},
    {"Südliche Delta-Aquariiden", 127.0, 25, 340.0, -16.0},
    {"Perseiden", 140.0, 100, 48.0, 58.0},
    {"Orioniden", 208.0, 20, 95.0, 16.0},
    {"Leoniden", 235.27, 15, 152.0, 22.0},
    {"Geminiden", 262.2, 150, 112.0, 33.0},
    {"Ursiden", 270.7, 10, 217.0, 76.0},
}};

constexpr double kSonneHoechstens = 0.0175;    // radians a day
constexpr double kDunkel = -12 * kGrad;        // the Sun's altitude below which the sky is dark
constexpr double kRadiantAbstand = 1e6;        // AU: a direction as a place with no parallax
constexpr double kProbe = 10.0 / 1440;         // days between the looks at the radiant

// The Sun's apparent longitude on the ecliptic and equinox of J2000.
double SonnenlaengeJ2000(const Bahnen& b, double jdUt) {
  const double tt = TtVon(jdUt);
  const Vektor g = b.Erde(tt) * -1;
  return Laenge(MitAberration(g, [&b](double t) { return b.Erde(t); }, tt));
}

// How high the radiant climbs while the sky is dark within half a day of the maximum.
std::string Radiant(const Suchjahr& jahr, const Strom& s, double maximum) {
  const Beobachter beobachter(*jahr.Ort);
  const double tt = TtVon(maximum);
  const Vektor radiant =
      RahmenZu(tt).ZuWahremAequator *
      (AequatorZuEkliptik2000() * Richtung(s.Rektaszension * kGrad, s.Deklination * kGrad)) *
      kRadiantAbstand;
  double hoechste = -kPi;
  for (double t = maximum - 0.5; t <= maximum + 0.5; t += kProbe)
    if (beobachter.Hoehe(jahr.Orte.Ort(Koerper::Sonne, t), t) < kDunkel)
      hoechste = std::fmax(hoechste, beobachter.Hoehe(radiant, t));
  if (hoechste == -kPi) return "keine dunklen Stunden";
  if (hoechste <= 0) return "Radiant in den dunklen Stunden unter dem Horizont";
  return "Radiant in den dunklen Stunden bis " + ZahlText(hoechste / kGrad, 0) + "° hoch";
}
}  // namespace

std::vector<Himmelsereignis> Meteorstroeme(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  const Bahnen& b = jahr.Orte.Bahn();
  for (const Strom& s : kStroeme) {
    const auto abstand = [&](double t) { return SonnenlaengeJ2000(b, t) - s.Sonnenlaenge * kGrad; };
    for (const Nulldurchgang& n :
         Winkeldurchgaenge(abstand, jahr.VonUt - 1, jahr.BisUt + 1, kSonneHoechstens)) {
      const double tt = TtVon(n.T);
      const double mond = GeometrischeErscheinung(Geometrie(b, Koerper::Mond, tt),
                                                  Geometrie(b, Koerper::Sonne, tt),
                                                  MittlereSchiefe(tt)).Beleuchtet;
      std::string angaben = "ZHR " + std::to_string(s.Zhr) + ", Mond " +
                            std::to_string(std::lround(mond * 100)) + " % beleuchtet";
      if (jahr.Ort) angaben += ", " + Radiant(jahr, s, n.T);
      aus.push_back({n.T, Rubrik::Meteorstroeme, std::string("Meteorstrom ") + s.Name, angaben, {}});
    }
  }
  return aus;
}

}  // namespace velmora::ephem
