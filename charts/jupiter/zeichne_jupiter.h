// Jupiter's layer of the visibility chart, on top of the grid: the events of the Galilean moons
// as short vertical lines from begin to end, and the central transits of the Great Red Spot as
// small red rings. It belongs to the month view with Jupiter selected; the step runs its two
// halves in this order, each after its status text.
#pragma once

#include "charts/leinwand.h"
#include "charts/lage.h"
#include "sky/objekte.h"

namespace velmora {

// Whether the step runs at all; otherwise it draws nothing and shows no status text.
inline bool ZeichneJupiterAktiv(const Lage& lage) {
  return lage.Zeitraum.Monat != 0 && lage.Objekt == kJupiter;
}

inline constexpr const char* kStatusZeichneJupiterMonde = "Jupiter-Monde werden gezeichnet.";

// One line per moon event in the column of its night: D (transit) green solid, S (shadow
// transit) green dotted, B (occultation) blue solid, V (eclipse) blue dotted, BV and VB half and
// half, anything else (an empty code too) red dashed. Events of different moons in one night
// alternate 4 pixels left and 2 right of the night's column; shadow events stand 2 further right.
// Sets pen width 1; ends with a solid pen style and a solid brush.
void ZeichneJupiterMonde(Leinwand& c, const Lage& lage);

inline constexpr const char* kStatusZeichneJupiterGrf = "Jupiter-GRF wird gezeichnet.";

// A red ring 8 × 4 pixels around each transit of the Great Red Spot. Sets pen colour red and
// width 1; leaves the brush solid.
void ZeichneJupiterGrf(Leinwand& c, const Lage& lage);

}  // namespace velmora
