// The drawing steps of the six charts in the order they are laid on top of each other, each
// with the status text it shows while it runs.
#pragma once

#include <functional>
#include <vector>

#include "charts/zeichenflaeche.h"
#include "charts/diagramm.h"
#include "charts/lage.h"

namespace velmora {

// The silent steps that mark the object's events on the value charts.
inline constexpr const char* kStatusEreignisseMarkieren = "Ereignisse werden markiert.";

struct Zeichenschritt {
  const char* Status;
  std::function<void(Zeichenflaeche&, const Lage&)> Zeichne;
  Diagramm Ziel;
  bool Still = false;  // drawn without showing its status text
};

// The visibility chart: areas, Moon, twilight, the object's curves, grid, then (month view)
// Jupiter's moon events and Great Red Spot transits; the Moon's phases last (announced in the
// month view only). For the overview "Alle Planeten" the planets' lines and names take the place
// of the object's area and curves.
std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage);

// The five value charts in the order of werte::Wertdiagramme(), each curve first, its grid on
// top, and the marks of the object's events (silently) over both.
const std::vector<Zeichenschritt>& WertSchritte();

}  // namespace velmora
