// A note in the middle of a value chart's plot, over its grid, where the chart has no curve to
// show and says why (Wertdiagramm::OhneKleinkoerper).
#pragma once

#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/zeichenflaeche.h"

namespace velmora::werte {

// The note of `d` for a comet or minor planet, in black on a white cell that the grid lines do
// not cross; nothing for any other object or a chart that has no note.
void ZeichneWerthinweis(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);

}  // namespace velmora::werte
