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
    const auto hoehe = [&](double zeit) {
      return ZeitZuY(false, datum, zeit, lage.Modus, lage.Bereich);
    };
    const Nachbarn k = planetLauf.Klammer(datum);
    const auto planetHoehe = [&](int spalte) {
      return hoehe(*WertAm(planet, k, datum, [spalte](const PlanetTag& z) { return z.Zeit(spalte); },
                           true));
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
