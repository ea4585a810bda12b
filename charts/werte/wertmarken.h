// Labelled marks on a value chart: a short upright tick above the curve at an event's moment,
// with the event's short label above it, so that a conjunction or a greatest elongation can be
// found on the curve it belongs to.
#pragma once

#include <span>
#include <string>

#include "charts/zeichenflaeche.h"
#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"

namespace velmora::werte {

struct Wertmarke {
  double Datum;      // day number with the fraction of the day
  std::string Text;  // a short label, a few characters
};

// A mark's shape: the tick stands kStrichAbstand pixels from the curve and is kStrichLaenge
// long; the label's line is kMarkenZeile high.
inline constexpr int kStrichAbstand = 3;
inline constexpr int kStrichLaenge = 8;
inline constexpr int kMarkenZeile = 13;

// Draws each mark of `marken` in red over the curve of `d` for the selected object (the curve's
// value at the mark's moment sets its height); a mark outside the year or off the table draws
// nothing. (The overview's marks: charts/alle/wertbeschriftung.h.)
void ZeichneWertmarken(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d,
                       std::span<const Wertmarke> marken);

}  // namespace velmora::werte
