// Moonrise and moonset on the visibility chart: two thin silver curves over the Moon shade.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMondAufUntergang =
    "Mond-Auf-/Untergänge werden gezeichnet.";

inline constexpr Farbe kSilber = Rgb(192, 192, 192);

// One pixel wide. A curve breaks after its first point outside the plot and
// starts again, unjoined, at its first point back inside, so it never draws a line across the
// chart where a time wraps past noon.
void ZeichneMondAufUntergang(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
