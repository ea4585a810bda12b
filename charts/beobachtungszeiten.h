// Beobachtungszeiten: what the visibility chart draws of an object's observing time when its
// conditions (minimum altitude, horizon profile, moon-free) are not the defaults: for each curve
// and each night, the stretches in which it is observable and the moments at which it crosses the
// effective horizon, as clock times of that night. Worked out by app/beobachtung.h.
#pragma once

#include <vector>

namespace velmora {

// Hours MEZ from 0:00 of the evening's date: the evening below 24, the morning after it beyond.
struct Uhrspanne {
  double Von = 0;
  double Bis = 0;
};

struct Nachtzeiten {
  std::vector<Uhrspanne> Beobachtbar;
  std::vector<double> Aufgaenge;    // crossings of the effective horizon upwards, the same hours
  std::vector<double> Untergaenge;  // and downwards
  std::vector<Uhrspanne> Mondfrei;  // the parts of Beobachtbar with the Moon below the horizon
};

struct Beobachtungszeiten {
  double ErsteNacht = 0;  // day number of the first evening
  std::vector<std::vector<Nachtzeiten>> Kurven;  // [curve][night], in the order of Lage::Kurven
  // The night of a chart column's date on `kurve`; nullptr outside the year.
  const Nachtzeiten* Am(std::size_t kurve, double datum) const;
};

}  // namespace velmora
