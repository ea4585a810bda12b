// The date axis of the whole year, the same in all six charts: a line at the first of every
// month with its name centred on the 15th below the plot, the line at the year's end, and a tick
// on every Monday, so that the weeks line up from chart to chart and year to year.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/geometrie.h"

namespace velmora {

// Column of the year-end line: right of the last day's double column, so 2-pixel curves end
// inside the frame.
inline int JahresEndeX(const Ansicht& a) { return a.X(a.Ende) + 1; }

// Draws the year axis of `jahr`: its lines in `farbe`, 1 pixel wide, its month names black on
// white.
void Jahresachse(Zeichenflaeche& c, const Ansicht& a, int jahr, Farbe farbe);

}  // namespace velmora
