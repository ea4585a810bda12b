// The moments at which the object crosses the effective horizon under the user's conditions
// (Lage::Beobachtung), as thin dashed lines on the visibility chart: upwards in the rise colour,
// downwards in the set colour; each planet of the overview in its own colour.
#pragma once

#include "charts/lage.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

inline constexpr const char* kStatusZeichneHorizontdurchgaenge = "Horizontdurchgänge werden gezeichnet.";

// Nothing at the defaults (no Lage::Beobachtung).
void ZeichneHorizontdurchgaenge(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
