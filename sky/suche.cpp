#include "sky/suche.h"

#include "sky/interpolation.h"

namespace velmora {

namespace {
Fenster Zwischen(const SonnenTabelle& sonne, Nachbarn k, double datum, int abend, int morgen) {
  const SonnenTag& a = sonne[k.k1];
  const SonnenTag& b = sonne[k.k2];
  return {InterpoliereZeit(datum, a.Datum, b.Datum, a.Zeit(abend), b.Zeit(abend)),
          InterpoliereZeit(datum, a.Datum, b.Datum, a.Zeit(morgen), b.Zeit(morgen))};
}
}  // namespace

Fenster DunkelZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::NautischEnde, SonnenTag::NautischBeginn);
}

Fenster NachtZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::Untergang, SonnenTag::Aufgang);
}

}  // namespace velmora
