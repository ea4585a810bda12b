// The table of an own object with known coordinates: a star, cluster, nebula or galaxy, whose
// place among the stars stays put. Its rise, transit and set come from its coordinates and the
// site; its other columns are those of every own object (magnitude 0, fully lit, no diameter,
// elongation or distance).
#pragma once

#include "sky/standort.h"
#include "sky/tabellen.h"

namespace velmora {

// Equatorial coordinates, J2000.
struct Sternort {
  double Rektaszension = 0;  // hours, 0..24
  double Deklination = 0;    // degrees, −90..90
};

// Replaces the planet table with one row per day from jahrAnfang (day number of 1 January) for
// `tage` days: clock times in MEZ (UT + 1 h), as in the year file, for the rise and set at the
// standard altitude −0°34′ (refraction) and the upper transit. Precession since 2000 is left
// out (about 0.4° by 2030, a minute or two of the times). An object that never sets gets its
// rise just after noon and its set just before it, so that it is up through every night and its
// curves stay off the chart; one that never rises gets kKeineZeit for both, like a planet
// without rise and set.
void BerechneFixstern(double jahrAnfang, int tage, Sternort stern, const Standort& ort,
                      PlanetTabelle& planet);

}  // namespace velmora
