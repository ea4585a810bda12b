// The Moon-phase step of the visibility chart. It draws nothing; in the month view it only
// names itself in the status line, in the year view it stays silent.
#pragma once

#include "charts/lage.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMondphasen = "Mondphasen werden gezeichnet.";

// Whether the step shows its status text: in the month view only.
inline bool ZeichneMondphasenAktiv(const Lage& lage) { return lage.Zeitraum.Monat != 0; }

}  // namespace velmora
