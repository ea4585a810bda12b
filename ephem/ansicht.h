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

inline constexpr double kLichtAeProTag = 173.1446326846693;

// The position `ort(t)` (heliocentric, AU, at TT) of a body at the moment its light left it for
// the Earth at `erde`, found by iteration.
template <class Ort>
Vektor Lichtzeitkorrigiert(Ort ort, double jdTt, const Vektor& erde) {
  Vektor p = ort(jdTt);
  for (int i = 0; i < 3; ++i) p = ort(jdTt - (p - erde).Betrag() / kLichtAeProTag);
  return p;
}

// Annual aberration: the direction `g` shifts by the Earth's velocity `v` (AU a day) over the
// speed of light; `erde(t)` gives the heliocentric Earth, whose velocity is taken over ±0.05 d.
template <class Erde>
Vektor MitAberration(const Vektor& g, Erde erde, double jdTt) {
  constexpr double h = 0.05;  // days
  const Vektor v = (erde(jdTt + h) - erde(jdTt - h)) * (1 / (2 * h));
  const double d = g.Betrag();
  const Vektor u = g * (1 / d) + v * (1 / kLichtAeProTag);
  return u * (d / u.Betrag());
}

// The Sun's apparent place (true equator and equinox of date of `rahmen`, AU) at the TT moment
// `jdTt`, the Earth taken from `erdbahn` (an Erdbahn valid a few days around it): the geocentric
// Sun aberrated; its light time of eight minutes moves it by 20", left out.
Vektor SonneScheinbar(const Stuetztabelle& erdbahn, double jdTt, const Rahmen& rahmen);

// The light-time geometry only (Scheinbar stays zero): cheap enough for every step of a search.
Ansicht Geometrie(const Bahnen& bahnen, Koerper k, double jdTt);
// The geometry and the apparent place.
Ansicht Sehen(const Bahnen& bahnen, Koerper k, double jdTt, const Rahmen& rahmen);

}  // namespace velmora::ephem
