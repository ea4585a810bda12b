// Where the bodies are, from libnova's theories: heliocentric positions of the Earth and the
// planets (VSOP87; Pluto by Meeus ch. 37) and the geocentric Moon (ELP 2000-82B), all on the
// ecliptic and equinox of J2000, in astronomical units, at TT. Each theory is asked once per
// node of a table and interpolated in between (see stuetztabelle.h).
#pragma once

#include <vector>

#include "ephem/arbeitsteilung.h"
#include "ephem/koerper.h"
#include "ephem/stuetztabelle.h"

namespace velmora::ephem {

inline constexpr double kKmProAe = 149597870.7;
inline constexpr double kMondradiusAe = 1737.9 / kKmProAe;  // 0.272481 equatorial Earth radii

// The Earth's table alone (VSOP87, nodes two days apart), valid for TT moments in [vonTt, bisTt]:
// what a body from orbital elements is seen from.
Stuetztabelle Erdbahn(double vonTt, double bisTt, const Halt* halt = nullptr);

// The Moon and every planet: all bodies a Bahnen or Himmel can be made for besides the Sun.
std::vector<Koerper> AlleKoerper();

class Bahnen {
 public:
  // Valid for TT moments in [vonTt, bisTt], for the Earth (and so the Sun) and the bodies of
  // `koerper` (the Moon, planets; the Sun is ignored): a caller that needs one planet spares the
  // others' theories, the Moon's above all. A table is the same whichever others are made with it.
  // Each theory's table is one piece of `teilung`: the theories keep their last result in static
  // variables, so each is taken by one thread at a time, also across Bahnen made in several
  // threads at once.
  Bahnen(double vonTt, double bisTt, Arbeitsteilung& teilung,
         const std::vector<Koerper>& koerper = AlleKoerper());
  Bahnen(double vonTt, double bisTt);

  Vektor Erde(double jdTt) const { return erde_.Wert(jdTt); }
  // Heliocentric position of a planet (Merkur … Pluto). Asking for a body not made is a
  // Vertragsbruch, as is any moment outside the span.
  Vektor Planet(Koerper k, double jdTt) const;
  // The Moon seen from the Earth's centre.
  Vektor Mond(double jdTt) const;

 private:
  Stuetztabelle erde_;
  Stuetztabelle mond_;
  std::vector<Stuetztabelle> planeten_;  // in the order of kPlaneten
};

}  // namespace velmora::ephem
