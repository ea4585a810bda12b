// The Moon's nights at a polar site: a night the year file gives neither a rise nor a set for has
// the Moon above the horizon all night or below it all night, which the file does not say. Our
// ephemeris does: a Moon that stays up gets the rise just after noon and the set just before it,
// as an object that never sets (sky/fixstern.h), so that the charts shade the whole night.
#pragma once

#include "sky/standort.h"
#include "sky/tabellen.h"

namespace velmora {

// Marks the rows of `mond` (read for the site `ort`) whose night has neither rise nor set and
// whose Moon stands above the horizon at that night's midnight (MEZ).
void ImmerObenErgaenzen(MondTabelle& mond, const Standort& ort);

}  // namespace velmora
