#include "charts/sichtbar/sichtbarkeit.h"

#include "charts/geometrie.h"
#include "charts/strecken.h"
#include "sky/suche.h"

namespace velmora {

void ZeichneSichtbarkeit(Canvas& c, const Lage& lage) {
  c.Pen.Width = 1;
  c.Pen.Color = kHellgruen;
  const PlanetTabelle& planet = lage.Tabellen.Planet;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  // Without sun rows (a year file without its sun section) there is no dark window to compare
  // with, and the window's lookup needs at least one row.
  if (planet.Leer() || sonne.Leer()) return;

  Spaltenflaeche flaeche;
  Laeufer planetLauf(planet);
  Laeufer sonnenLauf(sonne);
  JedeSpalte(SichtbarAnsicht(lage.Bereich), [&](int x, double datum) {
    const int korrektur = Zeitkorrektur(false, datum, lage.Modus, lage.Bereich);
    const auto hoehe = [&](double zeit) { return ZeitZuY(zeit, korrektur); };
    const Nachbarn k = planetLauf.Klammer(datum);
    const PlanetTag& a = planet[k.k1];
    const PlanetTag& b = planet[k.k2];
    const Anteil anteil = AnteilZwischen(datum, a.Datum, b.Datum);
    const auto planetHoehe = [&](int spalte) {
      return hoehe(InterpoliereZeit(anteil, a.Zeit(spalte), b.Zeit(spalte)));
    };
    const Fenster dunkel = DunkelZeiten(sonne, sonnenLauf.Klammer(datum), datum);
    Strecken(planetHoehe(PlanetTag::Aufgang), planetHoehe(PlanetTag::Untergang),
             hoehe(dunkel.Abend), hoehe(dunkel.Morgen), [&](int von, int bis) {
               flaeche.Strich(x, ZeileVonHoehe(von), ZeileVonHoehe(bis), kHellgruen);
             });
  });
  c.Flaeche(flaeche);
}

}  // namespace velmora
