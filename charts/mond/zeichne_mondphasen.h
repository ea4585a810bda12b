// The Moon's phases on the visibility chart: in the month view a symbol for each new Moon, first
// quarter, full Moon and last quarter just above the date axis at its date; in the year view a
// small mark for each new and full Moon along the top edge of the plot. The dates come from the
// Moon's elongation in its table, where it passes 0°, 90°, ±180° and −90°.
#pragma once

#include <span>
#include <vector>

#include "charts/lage.h"
#include "charts/zeichenflaeche.h"
#include "sky/tabellen.h"

namespace velmora {

inline constexpr const char* kStatusZeichneMondphasen = "Mondphasen werden gezeichnet.";

// Whether the step shows its status text: in the month view only; in the year view the marks are
// drawn silently.
inline bool ZeichneMondphasenAktiv(const Lage& lage) { return lage.Zeitraum.Monat != 0; }

enum class Mondphase { Neumond, ErstesViertel, Vollmond, LetztesViertel };

struct Phasentermin {
  double Datum;  // day number with the fraction of the day
  Mondphase Phase;
};

// The phases between the first and last of the rows with dates `daten` and the Moon's
// elongation `elongation`, in order: where the elongation passes 0°, 90°, ±180° and −90°
// (sky/ereignissuche.h: a row on the target counts once), interpolated linearly between two
// rows. Two rows whose elongation does not grow by 0° to 90° (a faulty file) give none.
std::vector<Phasentermin> Mondphasen(std::span<const double> daten,
                                     std::span<const double> elongation);
// The same for the rows of the Moon's table.
std::vector<Phasentermin> Mondphasen(const MondTabelle& mond);

void ZeichneMondphasen(Zeichenflaeche& c, const Lage& lage);

}  // namespace velmora
