// The grid of a value chart, drawn over its curve: the date axis of the whole year (month lines
// and names, the year-end line, a tick on every Monday) and the chart's value axis for the
// selected object.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"

namespace velmora::werte {

// The value axis of `skala` in gray: its lines across the plot to column `ende`, labels, minor
// ticks (and unit).
void Werteachse(Zeichenflaeche& c, const Wertskala& skala, int ende);

// Sets the grid pen (width 1, gray) and black labels, then draws both axes for the year of
// `lage`.
void ZeichneWertraster(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);

}  // namespace velmora::werte
