// The Sun, the Moon and the Earth's shadow as discs: their sizes, how much of one disc another
// covers, and the searches the eclipses and occultations share (the moment a distance between
// two discs is least, the moments the Moon passes a direction).
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "ephem/bahnen.h"
#include "ephem/horizont.h"
#include "ephem/laengensuche.h"

namespace velmora::ephem {

inline constexpr double kSonnenradiusAe = 695700.0 / kKmProAe;  // IAU 2015 nominal radius

// Apparent radius (radians) of a sphere of radius `radius` seen from `abstand` (same unit).
inline double ScheinbarerRadius(double radius, double abstand) {
  return std::asin(radius / abstand);
}

// The share (0..1) of a disc of radius a covered by a disc of radius b whose centre stands c
// away (all in one angular unit): the area of the two circles' lens over π a².
double BedeckterAnteil(double a, double b, double c);

// The moment in [von, bis] at which `f` turns from falling to rising with its least value
// there; none when it falls or rises throughout. `f` turns at most once in a tenth of a day.
template <class F>
std::optional<double> Tiefpunkt(F f, double von, double bis) {
  std::optional<double> t;
  for (const Extremstelle& e : Extremstellen(f, von, bis, 0.05))
    if (!e.Maximum && (!t || f(e.T) < f(*t))) t = e.T;
  return t;
}

// The moments in [vonUt, bisUt] at which the Moon's right ascension passes that of the place
// `ort(t)` plus `versatz` (radians): with 0 the conjunctions in right ascension, with π the
// oppositions. Near each lies the closest approach of the two, within hours.
template <class Mond, class Ort>
std::vector<double> MondVorbei(Mond mond, Ort ort, double versatz, double vonUt, double bisUt) {
  // The Moon's right ascension runs at most 0.33 rad a day (near the solstices).
  std::vector<double> zeiten;
  for (const Nulldurchgang& n :
       Winkeldurchgaenge([&](double t) { return Laenge(mond(t)) - Laenge(ort(t)) - versatz; },
                         vonUt, bisUt, 0.4))
    if (n.Steigend) zeiten.push_back(n.T);
  return zeiten;
}

}  // namespace velmora::ephem
