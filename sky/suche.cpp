#include "sky/suche.h"

#include "sky/interpolation.h"

namespace velmora {

namespace {
Fenster Zwischen(const SonnenTabelle& sonne, double datum, int abend, int morgen) {
  const auto [k1, k2] = Klammer(sonne, datum);
  const SonnenTag& a = sonne[k1];
  const SonnenTag& b = sonne[k2];
  return {InterpoliereZeit(datum, a.Datum, b.Datum, a.Zeit(abend), b.Zeit(abend)),
          InterpoliereZeit(datum, a.Datum, b.Datum, a.Zeit(morgen), b.Zeit(morgen))};
}
}  // namespace

Fenster DunkelZeiten(const SonnenTabelle& sonne, double datum) {
  return Zwischen(sonne, datum, SonnenTag::NautischEnde, SonnenTag::NautischBeginn);
}

Fenster NachtZeiten(const SonnenTabelle& sonne, double datum) {
  return Zwischen(sonne, datum, SonnenTag::Untergang, SonnenTag::Aufgang);
}

}  // namespace velmora
