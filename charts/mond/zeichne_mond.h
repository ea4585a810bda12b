// The Moon in the night sky of the visibility chart: each column is tinted orange between
// sunset and sunrise where the Moon is up, the deeper the fuller the Moon. Over the light-green
// visibility areas the tint is their colour AND its own, so that they show through it.
#pragma once

#include "charts/lage.h"
#include "charts/spaltenflaeche.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMond = "Mond wird gezeichnet.";

// Shade for an illuminated fraction (0 new Moon .. 1 full Moon): 248,248,248 down to 248,200,24.
// The fraction is clamped first, since a faulty row or extrapolation past the table's ends may
// leave 0..1.
Farbe MondSchatten(double beleuchtet);

// The shade in its colour per column; none without sun or Moon rows.
Spaltenflaeche Mondschatten(const Lage& lage);
// The shade over white paper (the overview, which has no visibility areas).
void ZeichneMond(Zeichenflaeche& c, const Lage& lage);
// The shade over the object's visibility areas `sichtbar` (Sichtbarkeitsflaeche), drawn before.
void ZeichneMondUeber(Zeichenflaeche& c, const Lage& lage, const Spaltenflaeche& sichtbar);

}  // namespace velmora
