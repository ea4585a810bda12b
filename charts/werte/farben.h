// The colours of the value charts.
#pragma once

#include "charts/bitmap.h"

namespace velmora::werte {

inline constexpr Farbe kKurvenGruen = Rgb(0, 128, 0);  // every value curve
inline constexpr Farbe kRingSilber = Rgb(192, 192, 192);  // Saturn's rings
inline constexpr Farbe kRasterGrau = Rgb(128, 128, 128);  // grid lines and ticks

}  // namespace velmora::werte
