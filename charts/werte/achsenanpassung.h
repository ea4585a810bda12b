// Value axes fitted to the year ("Achsen anpassen"): each value chart's scale spans the least and
// greatest value its curves draw, in round steps, instead of the fixed range that lets one compare
// objects. Worked out once for a year and object; every layer of a chart then reads it through
// SkalaFuer (wertdiagramm.h).
#pragma once

#include <optional>

#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"

namespace velmora::werte {

// Round bounds around [min, max]: Von ≤ min and Bis ≥ max are multiples of Schritt, a step of
// 1, 2 or 5 × 10^n no smaller than 0,01, the smallest that needs at most `hoechstens` steps;
// labels with Stellen decimals. A span below the smallest step (a constant curve) lies in the
// middle of two steps. nullopt for values no axis can hold (not finite, beyond ±10^9).
struct Rundachse {
  double Von = 0;
  double Bis = 0;
  double Schritt = 1;
  int Stellen = 0;
};
std::optional<Rundachse> RundeAchse(double min, double max, int hoechstens);

// The least and greatest value the curves of chart `d` draw across the year for the object shown
// (the overview's curves together, Saturn's rings with the globe); nullopt where it draws none.
std::optional<Wertspanne> Wertespanne(const Lage& lage, const Wertdiagramm& d);

// `fest` fitted to `spanne` (table values): as many steps as it has at most, its units and label
// form; labels too long to carry the unit leave it above the top label. nullopt where RundeAchse
// finds no axis.
std::optional<Wertskala> AngepassteSkala(const Wertskala& fest, Wertspanne spanne);

// The scales of the five value charts fitted to the object shown in `lage`; a chart without
// values keeps its fixed scale.
AngepassteSkalen AchsenAnpassen(const Lage& lage);

}  // namespace velmora::werte
