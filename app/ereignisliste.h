// The events of the object shown, as --events, the events dialog and the value charts' marks give
// them: the Moon's and the planets' at their true moments on the ephemeris (so that an event in the
// year's first or last days is found without the neighbouring year's file), every other kind's
// from its rows. The true moments take far longer to find than a year change, so they are found
// once per year (Jahresereignisse) by whoever can wait for them, and the list and the marks both
// read that one result.
#pragma once

#include <memory>
#include <vector>

#include "app/objekte/objektart.h"
#include "app/zeichenschritte.h"
#include "ephem/eigenereignisse.h"

namespace velmora {

// The own events of some of the Moon and the planets (Merkur … Pluto) in one year, each at its true
// moment (ephem/eigenereignisse.h), in time order.
struct Jahresereignisse {
  double JahrAnfang = 0;  // the day number of the year's 1 January (Zeitraum::JahrAnfang)
  std::vector<ephem::Eigenereignis> Ereignisse;
};
// The year of `zeitraum`, on the ephemeris, for the bodies of `koerper`: the window, which serves
// every object from one result, takes all of them (some 70 ms), a caller that shows one object
// only its bodies (Objektart::Ephemeridenkoerper; a planet alone some 10 ms). A body's events are
// the same whichever others are found with it.
Jahresereignisse JahresereignisseVon(const velmora::Zeitraum& zeitraum,
                                     const std::vector<ephem::Koerper>& koerper = ephem::AlleKoerper());

// In date order; `zeitraum` gives the year. The kind's ephemeris events are taken from `wahre`
// when it is of that year, else they are found here.
std::vector<Ereignis> Ereignisliste(const Objektart& art, const Jahrestabellen& t,
                                    const velmora::Zeitraum& zeitraum,
                                    const Jahresereignisse* wahre = nullptr);

// What the value charts of `art` mark: the same events as Ereignisliste when `wahre` (of the
// year drawn) is there, else, the year's true moments not yet found, the kind's events from its
// rows. The source refers to `art`, which outlives the steps it is given to.
Markenquelle MarkenVon(const Objektart& art, const std::shared_ptr<const Jahresereignisse>& wahre);

}  // namespace velmora
