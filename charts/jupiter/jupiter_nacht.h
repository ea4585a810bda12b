// Where Jupiter's marks stand: the night a clock time belongs to, and that night's column.
#pragma once

#include <optional>

#include "charts/geometrie.h"
#include "charts/lage.h"

namespace velmora {

// A time before noon belongs to the night that began the evening before; the mark stands in the
// column of that evening. nullopt when the night lies outside the shown month.
inline std::optional<double> NachtImZeitraum(double datum, double zeit, const Zeitraum& z) {
  const double nacht = zeit < 12.0 ? datum - 1 : datum;
  if (nacht < z.ZeitraumAnfang || nacht > z.ZeitraumEnde) return std::nullopt;
  return nacht;
}

// Height of a time of that night; the night's date decides about summer time.
inline int NachtHoehe(double nacht, double zeit, const Lage& lage) {
  return ZeitZuY(false, nacht, zeit, lage.Modus, lage.Bereich);
}

}  // namespace velmora
