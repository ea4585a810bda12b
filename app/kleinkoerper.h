// A comet or minor planet charted as the own object: its year table computed from its orbital
// elements at the year file's site (no year file holds it), in the rows and roundings of a
// planet's table, and its perihelion passages for the year's events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sky/bahnelemente.h"
#include "sky/standort.h"
#include "sky/tabellen.h"

namespace velmora {

// Replaces `planet` with one row per day from jahrAnfang (day number of 1 January) for `tage`
// days at `ort`.
void BerechneKleinkoerper(const Bahnelemente& b, const Standort& ort, double jahrAnfang, int tage,
                          PlanetTabelle& planet);
// The perihelion passages in those days (day numbers with the fraction of the MEZ day).
std::vector<double> Periheltermine(const Bahnelemente& b, double jahrAnfang, int tage);

// The day the elements hold for (their epoch), as people write it: "24.08.2022".
std::string EpochenText(const Bahnelemente& b);

// The planets pull a body off its two-body orbit, so positions drift the further a day lies from
// the epoch. When the epoch lies more than a year before the first or after the last day of
// `jahr`: the warning that says so; none otherwise.
std::optional<std::string> EpochenWarnung(const Bahnelemente& b, int jahr);

}  // namespace velmora
