// The plot as the rectangle a chart's layers are held to: every line, curve and area stays inside
// the plot's frame lines wherever its values lie (a curve running off the chart, a clock-time
// step, a twilight that never ends), so nothing crosses the labels and rows around it.
#pragma once

#include "charts/diagrammgeometrie.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

// Columns 50..782 and rows 37..469, the frame lines included.
inline constexpr Ausschnitt kPlot{RandLinks, RandOben, RandLinks + PlotBreite, RandOben + PlotHoehe};

// A layer's guard: what it draws while this lives stays on the plot.
class ImPlot : public Beschnitt {
 public:
  explicit ImPlot(Zeichenflaeche& c) : Beschnitt(c, kPlot) {}
};

}  // namespace velmora
