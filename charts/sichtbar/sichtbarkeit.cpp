#include "charts/sichtbar/sichtbarkeit.h"

#include "charts/geometrie.h"
#include "sky/suche.h"

namespace velmora {

namespace {

// Calls strecke(von, bis) for each visible stretch of one night, from the heights of rise a and
// set b and the dark window from f (evening) to g (morning), all in pixels above the plot's
// bottom line. The object is up from its rise upward to its set; a height on the window's edge
// counts as outside. Rise and set at the same height inside the window count as a rise.
template <class F>
void SichtbareStrecken(int a, int b, int f, int g, F strecke) {
  const bool aufgangInnen = f < a && a < g;
  const bool untergangInnen = f < b && b < g;
  if (aufgangInnen && untergangInnen && a < b) {
    strecke(a, b);
  } else if (aufgangInnen && untergangInnen && a > b) {  // sets and rises again that night
    strecke(f, b);
    strecke(a, g);
  } else if (aufgangInnen) {
    strecke(a, g);
  } else if (untergangInnen) {
    strecke(f, b);
  } else if (a < b) {  // up through the whole dark window
    strecke(f, g);
  }
}

}  // namespace

void ZeichneSichtbarkeit(Canvas& c, const Lage& lage) {
  c.Pen.Width = 1;
  c.Pen.Color = kHellgruen;
  const PlanetTabelle& planet = lage.Tabellen.Planet;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  // Without sun rows (a year file without its sun section) there is no dark window to compare
  // with, and the window's lookup needs at least one row.
  if (planet.Leer() || sonne.Leer()) return;

  const auto hoehe = [&](double datum, double zeit) {
    return ZeitZuY(false, datum, zeit, lage.Modus, lage.Bereich);
  };
  const auto planetZeit = [&](double datum, int spalte) {
    return *WertAm(planet, datum, [spalte](const PlanetTag& z) { return z.Zeit(spalte); }, true);
  };
  JedeSpalte(SichtbarAnsicht(lage.Bereich), [&](int x, double datum) {
    const int a = hoehe(datum, planetZeit(datum, PlanetTag::Aufgang));
    const int b = hoehe(datum, planetZeit(datum, PlanetTag::Untergang));
    const Fenster dunkel = DunkelZeiten(sonne, datum);
    SichtbareStrecken(a, b, hoehe(datum, dunkel.Abend), hoehe(datum, dunkel.Morgen),
                      [&](int von, int bis) {
                        c.MoveTo(x, ZeileVonHoehe(von));
                        c.LineTo(x, ZeileVonHoehe(bis));
                      });
  });
}

}  // namespace velmora
