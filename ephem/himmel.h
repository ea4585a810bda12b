// Himmel: the apparent places of the Sun, the Moon and the planets over a span of UT, sampled
// once into daily node tables so that the event search can ask for them every few minutes of a
// whole year.
#pragma once

#include <vector>

#include "ephem/ansicht.h"

namespace velmora::ephem {

class Himmel {
 public:
  // Valid for UT moments in [vonUt, bisUt], for the Sun and the bodies of `koerper` (see
  // Bahnen). The orbits and then the node tables of the places are pieces of `teilung`; after a
  // cancel the Himmel is fit only to be thrown away.
  Himmel(double vonUt, double bisUt, Arbeitsteilung& teilung,
         const std::vector<Koerper>& koerper = AlleKoerper());

  // Apparent geocentric place (true equator and equinox of date, AU) from the node tables; of a
  // body not made, a Vertragsbruch.
  Vektor Ort(Koerper k, double jdUt) const;
  // The full geometry at one moment, computed directly.
  Ansicht Sehen(Koerper k, double jdUt) const;

  const Bahnen& Bahn() const { return bahnen_; }

 private:
  Bahnen bahnen_;
  std::vector<Stuetztabelle> spuren_;  // by Index(Koerper)
};

}  // namespace velmora::ephem
