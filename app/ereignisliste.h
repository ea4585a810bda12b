// The event list of the object shown, as --events and the events dialog give it: the Moon's and
// the planets' events at their true moments on the ephemeris (so that an event in the year's
// first or last days is found without the neighbouring year's file), every other kind's from
// its rows.
#pragma once

#include <vector>

#include "app/objekte/objektart.h"

namespace velmora {

// In date order; `zeitraum` gives the year.
std::vector<Ereignis> Ereignisliste(const Objektart& art, const Jahrestabellen& t,
                                    const velmora::Zeitraum& zeitraum);

}  // namespace velmora
