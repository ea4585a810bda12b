/*
 * Turns the orbit tables into what the Earth's centre sees: first the geometry, then aberration,
 * and last the turn to the true equator, because the Earth's velocity is in the same J2000 frame
 * as the geometry.
 */
#include "ephem/ansicht.h"

namespace velmora::ephem {

Ansicht Geometrie(const Bahnen& bahnen, Koerper k, double jdTt) {
  Ansicht a;
  a.Erde = bahnen.Erde(jdTt);
  if (k == Koerper::Mond) {
    a.Geozentrisch = bahnen.Mond(jdTt);
    a.Heliozentrisch = a.Erde + a.Geozentrisch;
    return a;
  }
  // The Sun skips this and keeps the zero vector, so the subtraction below yields the Earth's
  // position reversed.
  if (k != Koerper::Sonne)
    a.Heliozentrisch =
        Lichtzeitkorrigiert([&](double t) { return bahnen.Planet(k, t); }, jdTt, a.Erde);
  a.Geozentrisch = a.Heliozentrisch - a.Erde;
  return a;
}

Vektor SonneScheinbar(const Stuetztabelle& erdbahn, double jdTt, const Rahmen& rahmen) {
  const auto erde = [&erdbahn](double t) { return erdbahn.Wert(t); };
  // Aberration reads the Earth 0.05 days before and after jdTt, so the table must reach that far.
  return rahmen.ZuWahremAequator * MitAberration(erde(jdTt) * -1, erde, jdTt);
}

Ansicht Sehen(const Bahnen& bahnen, Koerper k, double jdTt, const Rahmen& rahmen) {
  Ansicht a = Geometrie(bahnen, k, jdTt);
  // The Moon travels with the Earth: its light-time (1.3 s) and aberration stay below 1".
  const auto erde = [&bahnen](double t) { return bahnen.Erde(t); };
  a.Scheinbar = rahmen.ZuWahremAequator *
                (k == Koerper::Mond ? a.Geozentrisch : MitAberration(a.Geozentrisch, erde, jdTt));
  return a;
}

}  // namespace velmora::ephem
