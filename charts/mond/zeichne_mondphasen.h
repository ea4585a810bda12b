// The Moon's phases on the visibility chart: in the month view a symbol for each new Moon, first
// quarter, full Moon and last quarter just above the date axis at its date; in the year view a
// small mark for each new and full Moon along the top edge of the plot, at the moments the event
// search finds in the Moon's table (sky/ereignissuche.h).
#pragma once

#include "charts/lage.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMondphasen = "Mondphasen werden gezeichnet.";

// Whether the step shows its status text: in the month view only; in the year view the marks are
// drawn silently.
inline bool ZeichneMondphasenAktiv(const Lage& lage) { return lage.Zeitraum.Monat != 0; }

void ZeichneMondphasen(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
