/*
 * Reads an evening and a morning clock time from the bracketing sun rows; the two public functions
 * differ only in the columns they hand to Zwischen.
 */
#include "sky/suche.h"

#include "sky/interpolation.h"

namespace velmora {

namespace {
Fenster Zwischen(const SonnenTabelle& sonne, Nachbarn k, double datum, int abend, int morgen) {
  const SonnenTag& a = sonne[k.k1];
  const SonnenTag& b = sonne[k.k2];
  // One fraction serves both columns. When k1 equals k2 the dates coincide and the first row's
  // times stand.
  const Anteil anteil = AnteilZwischen(datum, a.Datum, b.Datum);
  return {InterpoliereZeit(anteil, a.Zeichenzeit(abend), b.Zeichenzeit(abend)),
          InterpoliereZeit(anteil, a.Zeichenzeit(morgen), b.Zeichenzeit(morgen))};
}
}  // namespace

Fenster DunkelZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::NautischEnde, SonnenTag::NautischBeginn);
}

Fenster NachtZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::Untergang, SonnenTag::Aufgang);
}

}  // namespace velmora
