/*
 * Finds a chart column's night by counting whole days from the first evening.
 */
#include "charts/beobachtungszeiten.h"

#include <cmath>

namespace velmora {

const Nachtzeiten* Beobachtungszeiten::Am(std::size_t kurve, double datum) const {
  if (kurve >= Kurven.size()) return nullptr;
  const double nacht = std::floor(datum) - ErsteNacht;
  const std::vector<Nachtzeiten>& naechte = Kurven[kurve];
  // Negated so that a NaN date also returns nullptr before the cast.
  if (!(nacht >= 0 && nacht < static_cast<double>(naechte.size()))) return nullptr;
  return &naechte[static_cast<std::size_t>(nacht)];
}

}  // namespace velmora
