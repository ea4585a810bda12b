// The light-green areas of the visibility chart: for every plot column, the part of the night in
// which the object is above the horizon while the sky is dark enough (between the end of
// nautical twilight in the evening and its begin in the morning). Under the user's conditions
// (Lage::Beobachtung) the horizon is the effective one, and moon-free when asked.
#pragma once

#include "charts/lage.h"
#include "charts/spaltenflaeche.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

inline constexpr const char* kStatusZeichneSichtbarkeit =
    "Planeten-Sichtbarkeitszeiten werden gezeichnet.";
inline constexpr Farbe kHellgruen = Rgb(192, 255, 128);

// The areas in light green, for the surface's Flaeche; none without object or sun rows. The
// Moon's shade is laid over them (ZeichneMond).
Spaltenflaeche Sichtbarkeitsflaeche(const Lage& lage);

}  // namespace velmora
