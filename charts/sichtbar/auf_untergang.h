// The selected object's rise (green), meridian transit (yellow) and set (red) on the visibility
// chart. A curve breaks wherever it leaves the plot area, so no line crosses the chart where a
// time jumps across noon or a missing time (12:00, above the plot) stands.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusZeichneAufUntergang =
    "Planeten-Auf-/Untergänge werden gezeichnet.";

// Leaves the pen 2 pixels wide and red.
void ZeichneAufUntergang(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
