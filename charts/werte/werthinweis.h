// A note in the middle of a value chart's plot, over its grid, where the chart has no curve to
// show and says why (OhneWerte).
#pragma once

#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/zeichenflaeche.h"

namespace velmora::werte {

// The note of `d` for an object without values there (a comet's diameter, a fixed object's
// brightness, diameter, phase and distance), in black on a white cell that the grid lines do not
// cross; nothing where the object has values.
void ZeichneWerthinweis(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);

}  // namespace velmora::werte
