// The Moon's and the planets' own events, each at its true moment on the ephemeris: the Moon's
// phases (its apparent longitude 0°, 90°, 180°, 270° from the Sun's, the almanac's definition),
// perigees and apogees; a planet's conjunctions with the Sun and oppositions (apparent geocentric
// longitude equal to the Sun's or 180° from it; Mercury and Venus have inferior and superior
// conjunctions), the greatest elongations and greatest brilliancy of Mercury and Venus, and its
// nearest approach to the Earth. The sky's year lists them; the object's event list and dialog
// take their moments from here.
#pragma once

#include <vector>

#include "ephem/himmel.h"
#include "sky/ereignisart.h"

namespace velmora::ephem {

struct Eigenereignis {
  double Ut = 0;  // JD UT
  Koerper K = Koerper::Mond;
  Ereignisart Art = Ereignisart::Neumond;
  // The value of its chart at the moment, as the year file gives it: the elongation in degrees
  // (+ east of the Sun) for a phase (0, 90, 180, −90), a conjunction (0), an opposition (±180, the
  // side it comes from) and a greatest elongation; the magnitude for the greatest brilliancy; the
  // distance from the Earth's centre for the nearest and farthest (AU; the Moon's in km).
  double Wert = 0;
};

// The events of the Moon or of a planet (Merkur … Pluto) with VonUt ≤ Ut < BisUt, in time order;
// `himmel` must reach a day beyond both ends.
std::vector<Eigenereignis> Eigenereignisse(const Himmel& himmel, Koerper k, double vonUt, double bisUt);

}  // namespace velmora::ephem
