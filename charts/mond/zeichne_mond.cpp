#include "charts/mond/zeichne_mond.h"

#include <algorithm>

#include "charts/geometrie.h"
#include "charts/plotbeschnitt.h"
#include "charts/strecken.h"

namespace velmora {

Farbe MondSchatten(double beleuchtet) {
  // Written so that NaN (interpolated from absurd rows of a bad file) counts as no light: it
  // would pass through std::clamp and the conversion to int would be undefined.
  const double f = beleuchtet > 0 ? std::min(beleuchtet, 1.0) : 0.0;
  return Rgb(248, 248 - static_cast<int>(48 * f), 248 - static_cast<int>(224 * f));
}

Spaltenflaeche Mondschatten(const Lage& lage) {
  const MondTabelle& mond = lage.Tabellen.Mond;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  Spaltenflaeche schatten;
  // Without sun rows there is no night to shade; without Moon rows no Moon.
  if (sonne.Leer() || mond.Leer()) return schatten;
  Laeufer mondLauf(mond);
  Laeufer sonnenLauf(sonne);
  JedeSpalteIn(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    const auto m = SpaltenzeitenAm(mond, mondLauf.Klammer(datum), datum, lage.Zeitskala, lage.Zeitraum);
    const Farbe farbe = MondSchatten(Interpoliere(m.anteil, m.a.Beleuchtet, m.b.Beleuchtet));
    const Fenster nacht = NachtZeiten(sonne, sonnenLauf.Klammer(datum), datum);
    Strecken(m.HoehenVon(MondTag::Aufgang), m.HoehenVon(MondTag::Untergang), m.Hoehen(nacht.Abend),
             m.Hoehen(nacht.Morgen), [&](Hoehe von, Hoehe bis) { schatten.Spanne(x, von, bis, farbe); });
  }, mond, sonne);
  return schatten;
}

void ZeichneMond(Zeichenflaeche& c, const Lage& lage) {
  const ImPlot imPlot(c);
  c.Flaeche(Mondschatten(lage));
}

void ZeichneMondUeber(Zeichenflaeche& c, const Lage& lage, const Spaltenflaeche& sichtbar) {
  const ImPlot imPlot(c);
  // Where the shade lies over a visibility area, that area's colour shows through it.
  c.FlaecheUeber(Mondschatten(lage), sichtbar);
}

}  // namespace velmora
