// The value charts of the overview "Alle Planeten": each of its curves (Lage::Kurven) in its
// colour on the chart's usual axis (which spans them all); their names and marks:
// wertbeschriftung.h.
#pragma once

#include <vector>

#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"
#include "charts/zeichenflaeche.h"

namespace velmora::alle {

// The curves of chart `d` on every plot column, in the order of Lage::Kurven; a curve the chart
// does not draw (werte::HatKurve) has no values. Worked out once per chart for its curves and labels.
using Wertkurven = std::vector<werte::Kurvenspalten>;
// Where each plot column's date stands in each curve's table (werte::StuetzenVon), in the order of
// Lage::Kurven: the same on all value charts, found once for them.
using Kurvenstuetzen = std::vector<werte::Spaltenstuetzen>;
Kurvenstuetzen KurvenstuetzenVon(const Lage& lage);
Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d, const Kurvenstuetzen& stuetzen);
Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d);

// Draws the curves `w` of chart `d`, each 2 pixels wide in its planet's colour.
void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d, const Wertkurven& w);

}  // namespace velmora::alle
