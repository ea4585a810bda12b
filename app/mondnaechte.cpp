/*
 * Goes through the Moon table once and computes the Moon's altitude for the nights lacking both
 * times. Only a positive altitude changes a row; a night with the Moon at or below the horizon
 * stays as it was read.
 */
#include "app/mondnaechte.h"

#include <cmath>
#include <memory>

#include "ephem/ansicht.h"
#include "ephem/horizont.h"
#include "ephem/zeit.h"
#include "sky/tagesnummer.h"

namespace velmora {

namespace {
// A time within 0.01 of noon counts as missing too. The marks set below lie 1/60, about 0.017,
// from noon, so a marked row no longer counts as missing and a second pass skips it.
bool Fehlt(double zeit) { return !IstZeit(zeit) || std::fabs(zeit - kMittag) < 0.01; }
// Midnight (0:00 MEZ) in the night that begins on day `datum`, UT.
double Mitternacht(double datum) { return ephem::MezTagesbeginn(JdnVon(datum) + 1); }
}  // namespace

void ImmerObenErgaenzen(MondTabelle& mond, const Standort& ort) {
  if (mond.Leer()) return;
  const ephem::Beobachter beobachter(ort);
  std::unique_ptr<ephem::Bahnen> bahnen;  // made for the first such night, for the whole table
  for (int k = 1; k <= mond.Anzahl(); ++k) {
    MondTag& t = mond[k];
    if (!Fehlt(t.Zeit(MondTag::Aufgang)) || !Fehlt(t.Zeit(MondTag::Untergang))) continue;
    // The span comes from the first and last rows, so the table must be in date order; the extra
    // day at each end keeps every midnight inside it.
    if (!bahnen)
      bahnen = std::make_unique<ephem::Bahnen>(ephem::TtVon(Mitternacht(mond[1].Datum)) - 1,
                                               ephem::TtVon(Mitternacht(mond[mond.Anzahl()].Datum)) + 1);
    const double ut = Mitternacht(t.Datum), tt = ephem::TtVon(ut);
    // From here `ort` is the Moon's geocentric place and hides the site, which `beobachter`
    // already holds.
    const ephem::Vektor ort = ephem::Sehen(*bahnen, ephem::Koerper::Mond, tt, ephem::RahmenZu(tt)).Scheinbar;
    if (beobachter.Hoehe(ort, ut) <= 0) continue;
    t.Zeit(MondTag::Aufgang) = kMittag + 1.0 / 60;
    t.Zeit(MondTag::Untergang) = kMittag - 1.0 / 60;
  }
}

}  // namespace velmora
