#include "ephem/ansicht.h"

namespace velmora::ephem {

namespace {
constexpr double kLichtAeProTag = 173.1446326846693;

// Planetary light-time: the body's position at the moment its light left, found by iteration.
Vektor Lichtzeitkorrigiert(const Bahnen& bahnen, Koerper k, double jdTt, const Vektor& erde) {
  Vektor p = bahnen.Planet(k, jdTt);
  for (int i = 0; i < 3; ++i) p = bahnen.Planet(k, jdTt - (p - erde).Betrag() / kLichtAeProTag);
  return p;
}

// Annual aberration: the direction shifts by the Earth's velocity over the speed of light.
Vektor MitAberration(const Vektor& g, const Bahnen& bahnen, double jdTt) {
  constexpr double h = 0.05;  // days
  const Vektor v = (bahnen.Erde(jdTt + h) - bahnen.Erde(jdTt - h)) * (1 / (2 * h));
  const double d = g.Betrag();
  const Vektor u = g * (1 / d) + v * (1 / kLichtAeProTag);
  return u * (d / u.Betrag());
}
}  // namespace

Ansicht Geometrie(const Bahnen& bahnen, Koerper k, double jdTt) {
  Ansicht a;
  a.Erde = bahnen.Erde(jdTt);
  if (k == Koerper::Mond) {
    a.Geozentrisch = bahnen.Mond(jdTt);
    a.Heliozentrisch = a.Erde + a.Geozentrisch;
    return a;
  }
  if (k != Koerper::Sonne) a.Heliozentrisch = Lichtzeitkorrigiert(bahnen, k, jdTt, a.Erde);
  a.Geozentrisch = a.Heliozentrisch - a.Erde;
  return a;
}

Ansicht Sehen(const Bahnen& bahnen, Koerper k, double jdTt, const Rahmen& rahmen) {
  Ansicht a = Geometrie(bahnen, k, jdTt);
  // The Moon travels with the Earth: its light-time (1.3 s) and aberration stay below 1".
  a.Scheinbar = rahmen.ZuWahremAequator *
                (k == Koerper::Mond ? a.Geozentrisch : MitAberration(a.Geozentrisch, bahnen, jdTt));
  return a;
}

}  // namespace velmora::ephem
