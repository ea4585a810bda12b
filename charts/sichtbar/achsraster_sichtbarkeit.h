// The axes of the visibility chart: the date axis (months and Monday ticks in the year view; one
// line per night with the evening's and the morning's date in the month view), the hour lines
// from 15:00 to 09:00 with their labels on both sides, and quarter-hour ticks. The hour lines
// stay at clock positions whatever the time scale, while the layers below move with it.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusAchsrasterSichtbarkeit =
    "Achsraster \"Sichtbarkeit\" wird erstellt.";

// Leaves the pen 1 pixel wide and gray and the font colour black. Labels are drawn on cells of
// the brush colour.
void AchsrasterSichtbarkeit(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
