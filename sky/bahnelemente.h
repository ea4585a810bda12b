// Bahnelemente: the heliocentric two-body orbit of a comet or minor planet as the Minor Planet
// Center publishes it (ecliptic and equinox J2000), with the magnitude parameters of its kind.
// The reader of the element files fills it, the ephemeris charts the body from it.
#pragma once

#include <string>

namespace velmora {

// Comets and minor planets follow different magnitude laws: a comet m = H + 5 log Δ +
// 2.5 G log r, a minor planet the H, G system of Bowell et al.
enum class Koerperart { Komet, Kleinplanet };

struct Bahnelemente {
  std::string Name;  // as the list shows it: "(1) Ceres", "12P/Pons-Brooks"; UTF-8
  Koerperart Art = Koerperart::Kleinplanet;
  double Periheldurchgang = 0;  // Julian Date (TT) of the perihelion passage
  double Periheldistanz = 0;    // q, AU, > 0
  double Exzentrizitaet = 0;    // e ≥ 0: below 1 an ellipse, 1 a parabola, above a hyperbola
  double Perihel = 0;           // argument of perihelion ω, degrees
  double Knoten = 0;            // longitude of the ascending node Ω, degrees
  double Neigung = 0;           // inclination i, degrees 0..180
  double Epoche = 0;            // Julian Date (TT) for which the elements hold (osculation)
  double H = 0;                 // absolute magnitude
  double G = 0;                 // slope parameter (a comet's: the factor of 2.5 log r)
};

}  // namespace velmora
