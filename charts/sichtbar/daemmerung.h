// The eight blue curves of the visibility chart: sunrise and sunset and the begin and end of
// civil, nautical and astronomical twilight, each one unbroken line across the shown range.
#pragma once

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusZeichneDaemmerung = "Dämmerungskurven werden gezeichnet.";

// Leaves the pen 2 pixels wide in the colour of the last curve.
void ZeichneDaemmerung(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
