// The Moon in the night sky of the visibility chart: each column is tinted orange between
// sunset and sunrise where the Moon is up, the deeper the fuller the Moon. The tint is ANDed
// with what lies below, so the light-green visibility areas show through it.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMond = "Mond wird gezeichnet.";

// Shade for an illuminated fraction (0 new Moon .. 1 full Moon): 248,248,248 down to 248,200,24.
// The fraction is clamped first, since a faulty row or extrapolation past the table's ends may
// leave 0..1.
Farbe MondSchatten(double beleuchtet);

// Sets pen width 1 and the shade colour per column; the pen mode is restored afterwards.
void ZeichneMond(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
