#include "sky/suche.h"

#include "sky/interpolation.h"

namespace velmora {

namespace {
// The clock time of column `spalte` of a row as the night's window takes it.
using Grenze = double (*)(const SonnenTag& t, int spalte);

Fenster Zwischen(const SonnenTabelle& sonne, Nachbarn k, double datum, int abend, int morgen,
                 Grenze grenze) {
  const SonnenTag& a = sonne[k.k1];
  const SonnenTag& b = sonne[k.k2];
  const Anteil anteil = AnteilZwischen(datum, a.Datum, b.Datum);
  return {InterpoliereZeit(anteil, grenze(a, abend), grenze(b, abend)),
          InterpoliereZeit(anteil, grenze(a, morgen), grenze(b, morgen))};
}

double Zeichenzeit(const SonnenTag& t, int spalte) { return t.Zeichenzeit(spalte); }

// A day without sunrise and sunset whose civil twilight begins and ends keeps the Sun below the
// horizon (the polar night): its night lasts from just after noon to just before the next,
// so the whole chart is night. Without the twilight too the file does not tell the polar night
// from the midnight sun, and the night closes at midnight as on every day without the times.
double Sonnengrenze(const SonnenTag& t, int spalte) {
  const bool polarnacht = !IstZeit(t.Zeit(SonnenTag::Aufgang)) && !IstZeit(t.Zeit(SonnenTag::Untergang)) &&
                          IstZeit(t.Zeit(SonnenTag::BuergerlichBeginn)) &&
                          IstZeit(t.Zeit(SonnenTag::BuergerlichEnde));
  if (!polarnacht) return t.Zeichenzeit(spalte);
  return spalte == SonnenTag::Untergang ? kMittag + 1.0 / 60 : kMittag - 1.0 / 60;
}
}  // namespace

Fenster DunkelZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::NautischEnde, SonnenTag::NautischBeginn, Zeichenzeit);
}

Fenster NachtZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum) {
  return Zwischen(sonne, k, datum, SonnenTag::Untergang, SonnenTag::Aufgang, Sonnengrenze);
}

}  // namespace velmora
