#include "charts/mond/zeichne_mond.h"

#include <algorithm>

#include "charts/geometrie.h"
#include "charts/strecken.h"

namespace velmora {

Farbe MondSchatten(double beleuchtet) {
  // Written so that NaN (interpolated from absurd rows of a bad file) counts as no light: it
  // would pass through std::clamp and the conversion to int would be undefined.
  const double f = beleuchtet > 0 ? std::min(beleuchtet, 1.0) : 0.0;
  return Rgb(248, 248 - static_cast<int>(48 * f), 248 - static_cast<int>(224 * f));
}

void ZeichneMond(Zeichenflaeche& c, const Lage& lage) {
  const MondTabelle& mond = lage.Tabellen.Mond;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  c.Stift.Breite = 1;
  // Without sun rows there is no night to shade; without Moon rows no Moon.
  if (sonne.Leer() || mond.Leer()) return;
  const StiftModus vorher = c.Stift.Modus;
  c.Stift.Modus = StiftModus::Maske;
  Spaltenflaeche schatten;
  Laeufer mondLauf(mond);
  Laeufer sonnenLauf(sonne);
  JedeSpalte(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    const auto m = SpaltenzeitenAm(mond, mondLauf.Klammer(datum), datum, lage.Zeitskala, lage.Zeitraum);
    const Farbe farbe = MondSchatten(Interpoliere(m.anteil, m.a.Beleuchtet, m.b.Beleuchtet));
    const Fenster nacht = NachtZeiten(sonne, sonnenLauf.Klammer(datum), datum);
    Strecken(m.HoehenVon(MondTag::Aufgang), m.HoehenVon(MondTag::Untergang), m.Hoehen(nacht.Abend),
             m.Hoehen(nacht.Morgen), [&](Hoehe von, Hoehe bis) { schatten.Spanne(x, von, bis, farbe); });
  });
  c.Flaeche(schatten);
  c.Stift.Modus = vorher;
}

}  // namespace velmora
