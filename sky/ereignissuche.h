// The one search for events in a column of daily table values: where an angle passes a target
// (a crossing: conjunction, opposition, a phase of the Moon) and where a value turns (an
// extremum: greatest elongation, brightness, nearest and farthest distance). Positions are row
// positions: p = k + f lies between rows k and k + 1 (0-based) by the fraction f.
//
// The year file gives its values rounded (0.1°, 0.01 m, 0.0001 AU, 1 km), so a value that lands
// on a target, a flat top and a last-digit wobble are common; both searches decide only from
// rows that are there and find nothing they cannot decide at the ends of the column.
#pragma once

#include <span>
#include <vector>

#include "sky/tabellen.h"

namespace velmora {

struct Durchgang {
  double Lage;    // row position of the crossing
  int Vor, Nach;  // the rows on either side that are off the target
  bool Steigend;  // the angle grows through the target
};

// Where the angle `winkel` (degrees, differences taken the short way round) passes `ziel`. A
// value on the target belongs to the crossing once, a run of them at its middle; a run that
// turns back to the side it came from is no crossing. Steps of `hoechstensSchritt` degrees or
// more between the bracketing rows are not taken as a passage.
std::vector<Durchgang> Durchgaenge(std::span<const double> winkel, double ziel,
                                   double hoechstensSchritt = 180);

// The row positions of the maxima (`groesste`) or minima of `werte`, rounded in steps of
// `stufe`. An extremum is the most extreme value of a stretch whose every other value lies
// within one step of it, and on both sides of that stretch the values must move away by more
// than one step before they come back to it: a wobble of the last digit is no extremum of its
// own, a flat top counts once. Its position is the middle between the first and the last row
// with the extreme value, and for a single row the vertex of the parabola through it and its
// two neighbours.
std::vector<double> Extrema(std::span<const double> werte, double stufe, bool groesste);

// The value of `werte` at row position `p`, linear between rows.
double WertBei(std::span<const double> werte, double p);

// The Moon's phases, found in its elongation; the event list and the visibility chart's symbols
// both take them from here.
enum class Mondphase { Neumond, ErstesViertel, Vollmond, LetztesViertel };

struct Phasentermin {
  double Datum;  // day number with the fraction of the day
  Mondphase Phase;
};

// The phases between the first and last of the rows with dates `daten` and the Moon's
// elongation `elongation`, in order: where the elongation passes 0°, 90°, ±180° and −90°
// (Durchgaenge: a row on the target counts once), interpolated linearly between two
// rows. Two rows whose elongation does not grow by 0° to 90° (a faulty file) give none.
std::vector<Phasentermin> Mondphasen(std::span<const double> daten,
                                     std::span<const double> elongation);
// The same for the rows of the Moon's table.
std::vector<Phasentermin> Mondphasen(const MondTabelle& mond);

}  // namespace velmora
