// Schriftgroessen: the label font at the sizes of the scales 1 to kGroessterMassstab (11 · k
// pixels), each loaded once, when a chart is first drawn at its scale.
#pragma once

#include <array>
#include <optional>

#include "charts/diagramm.h"
#include "charts/schrift.h"
#include "platform/fehler.h"

namespace velmora {

class Schriftgroessen {
 public:
  // `basis` is the chart's font (scale 1), loaded at start-up; it must outlive this cache.
  explicit Schriftgroessen(const Schrift& basis) : basis_(basis) {}

  // The font for scale k (1 to kGroessterMassstab), or why it cannot be loaded.
  Ergebnis<const Schrift*> Fuer(int k);

 private:
  const Schrift& basis_;
  std::array<std::optional<Schrift>, kGroessterMassstab - 1> groesser_;  // scales 2, 3, 4
};

}  // namespace velmora
