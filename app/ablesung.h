// The read-out under the mouse: from a chart, a pixel of it and the model's state, the texts the
// status panels show while the cursor rests there (date, clock time, the day's times and the
// curve's value). One lookup in the tables, no drawing.
#pragma once

#include <optional>
#include <string>

#include "charts/diagramme.h"
#include "charts/lage.h"

namespace velmora {

struct Ablesung {
  std::string Datum;   // weekday and date, with the clock time on the visibility chart
  std::string Werte;   // the day's times, or the curve's value with its unit
};

// The read-out at pixel (x, y) of chart `diagramm`; nullopt outside the plot or its year.
std::optional<Ablesung> Ablesen(Diagramm diagramm, int x, int y, const Lage& lage);

}  // namespace velmora
