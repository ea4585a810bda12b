// What the Earth's centre sees of one body at one moment: the light-time-corrected geometry for
// phases and magnitudes, and the apparent place (aberration, precession, nutation) for the sky.
#pragma once

#include "ephem/bahnen.h"
#include "ephem/rahmen.h"

namespace velmora::ephem {

struct Ansicht {
  Vektor Geozentrisch;    // J2000 ecliptic, AU: from the Earth now to the body when the light left
  Vektor Heliozentrisch;  // the body when the light left it (the Sun: zero)
  Vektor Erde;            // the Earth now, heliocentric
  Vektor Scheinbar;       // apparent place on the true equator and equinox of date, AU
};

// The light-time geometry only (Scheinbar stays zero): cheap enough for every step of a search.
Ansicht Geometrie(const Bahnen& bahnen, Koerper k, double jdTt);
// The geometry and the apparent place.
Ansicht Sehen(const Bahnen& bahnen, Koerper k, double jdTt, const Rahmen& rahmen);

}  // namespace velmora::ephem
