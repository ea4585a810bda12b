#include "charts/sichtbar/sichtbarkeit.h"

#include <cmath>

#include "charts/geometrie.h"
#include "charts/strecken.h"
#include "sky/suche.h"

namespace velmora {

namespace {

// Under the user's conditions: each column shows its night's observable stretches.
Spaltenflaeche Beobachtungsflaeche(const Lage& lage) {
  Spaltenflaeche flaeche;
  JedeSpalte(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    const Nachtzeiten* nacht = lage.Beobachtung->Am(0, datum);
    if (!nacht) return;
    const NachtKorrektur korrektur = Zeitkorrektur(false, datum, lage.Zeitskala, lage.Zeitraum);
    const auto hoehe = [&](double zeit) {
      const double h = ZeitZuHoehe(std::fmod(zeit, 24.0), korrektur);
      return Hoehe{Runde(h), h};
    };
    for (const Uhrspanne& s : nacht->Beobachtbar) flaeche.Spanne(x, hoehe(s.Von), hoehe(s.Bis), kHellgruen);
  });
  return flaeche;
}

}  // namespace

Spaltenflaeche Sichtbarkeitsflaeche(const Lage& lage) {
  if (lage.Beobachtung) return Beobachtungsflaeche(lage);
  Spaltenflaeche flaeche;
  const PlanetTabelle& planet = lage.Tabellen.Planet;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  // Without sun rows (a year file without its sun section) there is no dark window to compare
  // with, and the window's lookup needs at least one row.
  if (planet.Leer() || sonne.Leer()) return flaeche;
  Laeufer planetLauf(planet);
  Laeufer sonnenLauf(sonne);
  JedeSpalteIn(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    const auto p =
        SpaltenzeitenAm(planet, planetLauf.Klammer(datum), datum, lage.Zeitskala, lage.Zeitraum);
    const Fenster dunkel = DunkelZeiten(sonne, sonnenLauf.Klammer(datum), datum);
    Strecken(p.HoehenVon(PlanetTag::Aufgang), p.HoehenVon(PlanetTag::Untergang),
             p.Hoehen(dunkel.Abend), p.Hoehen(dunkel.Morgen),
             [&](Hoehe von, Hoehe bis) { flaeche.Spanne(x, von, bis, kHellgruen); });
  }, planet, sonne);
  return flaeche;
}

}  // namespace velmora
