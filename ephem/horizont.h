// The observing site and what it sees: topocentric altitudes and hour angles of apparent places,
// and the moments at which a body crosses an altitude or the meridian.
#pragma once

#include <vector>

#include "ephem/himmel.h"
#include "ephem/nullstellen.h"
#include "sky/standort.h"
#include "sky/sternzeit.h"

namespace velmora::ephem {

// The Earth's figure (IAU 1976): equatorial radius and the polar radius over it.
inline constexpr double kErdradiusAe = 6378.14 / kKmProAe;
inline constexpr double kAchsenverhaeltnis = 0.99664719;

// Standard altitudes of the centre, radians: refraction at the horizon (34′) and the Sun's
// rising and setting (upper limb with refraction, 50′ below the horizon for the centre).
inline constexpr double kRefraktion = kRefraktionGrad * kGrad;
inline constexpr double kSonnenaufgang = -50.0 / 60 * kGrad;

// Where a body stands in the site's sky: the altitude of its centre above the true horizon
// (without refraction) and its azimuth from north through east, radians, 0..2π.
struct Horizontort {
  double Hoehe = 0;
  double Azimut = 0;
};

class Beobachter {
 public:
  explicit Beobachter(const Standort& ort);

  // Altitude of a body's centre above the true horizon, without refraction (radians).
  double Hoehe(const Vektor& geozentrisch, double jdUt) const;
  // The same for the Moon's upper limb: the centre's altitude plus the topocentric semidiameter.
  double HoeheOberrand(const Vektor& geozentrisch, double jdUt, double radiusAe) const;
  // Altitude and azimuth at the Greenwich apparent sidereal time `sternzeit` (radians): many
  // bodies at one moment share it.
  Horizontort Horizontal(const Vektor& geozentrisch, double sternzeit) const;
  // Hour angle, −π..π: negative east of the meridian, zero at the upper transit.
  double Stundenwinkel(const Vektor& geozentrisch, double jdUt) const;
  // The place as the site sees it: the geocentric one less the observer's offset (AU).
  Vektor Topozentrisch(const Vektor& geozentrisch, double jdUt) const;

 private:
  Vektor Ort(double sternzeit) const;  // the observer seen from the Earth's centre, AU

  double breite_, laenge_;
  double rhoSin_, rhoCos_;  // geocentric position, equatorial Earth radii (Meeus ch. 11)
};

// The apparent altitude of a body whose true altitude is `hoehe` (radians): refraction at 10 °C
// and 1010 hPa by Saemundsson's formula (Meeus 16.4, good to 0.1′ above 5°); below −1° none.
double MitRefraktion(double hoehe);

// Altitudes and hour angles change by at most the Earth's turn (6.30 rad a day) plus the
// Moon's own motion (0.25 rad a day).
inline constexpr double kHoechsteDrehung = 7.0;  // radians per day

// Moments in [vonUt, bisUt] at which the place `ort(t)` (apparent, geocentric, AU, at UT)
// crosses the altitude h0 with its centre; Steigend marks a rising.
template <class Ort>
std::vector<Nulldurchgang> Hoehendurchgaenge(Ort ort, const Beobachter& beobachter, double h0,
                                             double vonUt, double bisUt) {
  return Nulldurchgaenge([&](double t) { return beobachter.Hoehe(ort(t), t) - h0; }, vonUt, bisUt,
                         kHoechsteDrehung);
}

// Upper transits (hour angle zero) of the place `ort(t)` in [vonUt, bisUt]. The hour angle
// rises through zero at the transit and jumps from +π to −π half a day later; the jump is a
// falling crossing and is left out.
template <class Ort>
std::vector<double> Meridiandurchgaenge(Ort ort, const Beobachter& beobachter, double vonUt,
                                        double bisUt) {
  std::vector<double> zeiten;
  for (const auto& n :
       Nulldurchgaenge([&](double t) { return beobachter.Stundenwinkel(ort(t), t); }, vonUt,
                       bisUt, kHoechsteDrehung))
    if (n.Steigend) zeiten.push_back(n.T);
  return zeiten;
}

// Moments in [vonUt, bisUt] at which the body's centre (the Moon: its upper limb) crosses the
// altitude h0; Steigend marks a rising.
std::vector<Nulldurchgang> Hoehendurchgaenge(const Himmel& himmel, const Beobachter& beobachter,
                                             Koerper k, double h0, double vonUt, double bisUt);

// Upper transits (hour angle zero) in [vonUt, bisUt].
std::vector<double> Meridiandurchgaenge(const Himmel& himmel, const Beobachter& beobachter,
                                        Koerper k, double vonUt, double bisUt);

}  // namespace velmora::ephem
