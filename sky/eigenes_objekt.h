// The table of an own object. Its chart data do not depend on its coordinates: every day it
// rises at 21:00 and sets 12 seconds later each day from 23:00 on, at magnitude 0, fully lit.
#pragma once

#include "sky/tabellen.h"

namespace velmora {

// Replaces the planet table with 365 daily rows from jahrAnfang (day number of 1 January).
void BerechneObjekt(double jahrAnfang, PlanetTabelle& planet);

}  // namespace velmora
