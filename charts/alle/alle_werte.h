// The value charts of the overview "Alle Planeten": each of its curves (Lage::Kurven) in its
// colour on the chart's usual axis (which spans them all); their names and marks:
// wertbeschriftung.h.
#pragma once

#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/zeichenflaeche.h"

namespace velmora::alle {

// Whether curve `k` is drawn on chart `d`: the illuminated fraction only where the object's
// traits ask for it (Merkmale::Phasenkurve).
bool HatKurve(const werte::Wertdiagramm& d, const Kurve& k);

// Draws the curves of chart `d`, each 2 pixels wide in its planet's colour.
void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d);

}  // namespace velmora::alle
