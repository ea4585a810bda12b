// The grid that the five value charts share: the date axis of the whole year (month lines and
// names, the year-end line, a tick on every Monday) and a value axis that each chart describes
// by a Wertachse.
#pragma once

#include <string>

#include "charts/leinwand.h"
#include "charts/lage.h"

namespace velmora::werte {

// A value axis: major values Von, Von + Schritt, … Bis, each with a line across the plot and a
// label 6 pixels above it; three minor ticks split every step. The lowest major value lies on
// the plot's bottom line, the highest on its top line.
struct Wertachse {
  int Von = 0;
  int Bis = 0;
  int Schritt = 1;
  double Unterschritt = 0;        // minor ticks at v + k · Unterschritt, k = 1, 2, 3
  int (*Hoehe)(double wert);      // height above the plot's bottom line
  std::string (*Text)(int wert);  // label of a major value
  // Labels and minor ticks on both sides of the plot, each label right-aligned on the left;
  // otherwise left only, labels left-aligned at the bitmap's edge.
  bool Beidseitig = false;
};

// Sets the grid pen (width 1, gray) and black labels, then draws both axes for the year of
// `lage`.
void Wertraster(Leinwand& c, const Lage& lage, const Wertachse& achse);

// `text` with blanks put in front until it has at least `laenge` characters.
std::string MitBlanks(std::string text, std::size_t laenge);

}  // namespace velmora::werte
