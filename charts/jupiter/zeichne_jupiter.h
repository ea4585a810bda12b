// Jupiter's layer of the visibility chart, on top of the grid: the events of the Galilean moons
// as short vertical lines from begin to end, and the central transits of the Great Red Spot as
// small red rings. It belongs to the month view with Jupiter selected; the step runs its two
// halves in this order, each after its status text.
#pragma once

#include <vector>

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"

namespace velmora {

// Whether the step runs at all; otherwise it draws nothing and shows no status text.
inline bool ZeichneJupiterAktiv(const Lage& lage) {
  return lage.Zeitraum.Monat != 0 && lage.Merkmale.JupiterMonde;
}

// Where the layer draws one moon event: the row of JMondTabelle, the night it belongs to (the
// evening's day number), its column, the pixel rows of its begin, of the middle (where BV and VB
// change style) and of its end, and whether each end gets a tick (none at the chart's edges).
struct MondLinie {
  int Ereignis;
  double Nacht;
  int X;
  int Y1, Mitte, Y2;
  bool BeginnStrich, EndeStrich;
};
// The moon events of the shown month in table order, placed as ZeichneJupiterMonde draws them;
// empty when the step is not active. The read-out under the mouse finds a line through these.
std::vector<MondLinie> MondLinien(const Lage& lage);

// Where the layer draws one transit of the Great Red Spot: the row of GrfTabelle, the transit's
// clock time (file time), its night, and the ring's box (right and bottom edges excluded).
struct GrfRing {
  int Eintrag;
  double Zeit;
  double Nacht;
  int Links, Oben, Rechts, Unten;
};
// The transits of the shown month in table order, first and second of a row in turn; empty
// when the step is not active.
std::vector<GrfRing> GrfRinge(const Lage& lage);

inline constexpr const char* kStatusZeichneJupiterMonde = "Jupiter-Monde werden gezeichnet.";

// One line per moon event in the column of its night: D (transit) green solid, S (shadow
// transit) green dotted, B (occultation) blue solid, V (eclipse) blue dotted, BV and VB half and
// half, anything else (an empty code too) red dashed. Events of different moons in one night
// alternate 4 pixels left and 2 right of the night's column; shadow events stand 2 further right.
// The first night's marks stand 4 pixels further right, on the plot.
// Sets pen width 1; ends with a solid pen style and a solid brush.
void ZeichneJupiterMonde(Zeichenflaeche& c, const Lage& lage);

inline constexpr const char* kStatusZeichneJupiterGrf = "Jupiter-GRF wird gezeichnet.";

// A red ring 8 × 4 pixels around each transit of the Great Red Spot. Sets pen colour red and
// width 1; leaves the brush solid.
void ZeichneJupiterGrf(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
