// Occultations by the Moon as seen from a site: the planets Mercury to Neptune and the bright
// stars near the ecliptic (sterne.h) disappearing behind the Moon's limb and reappearing. For a
// planet the moments are those of its centre.
#pragma once

#include <string>
#include <vector>

#include "ephem/himmel.h"
#include "ephem/horizont.h"

namespace velmora::ephem {

struct Bedeckung {
  const char* Ziel = "";        // "Venus", "Regulus", "Plejaden"
  double EintrittUt = 0;        // disappearance, JD UT
  double AustrittUt = 0;        // reappearance
};

// The occultations whose disappearance falls in [vonUt, bisUt], by the time of disappearance,
// whether or not the Moon is up; `himmel` must reach half a day beyond.
std::vector<Bedeckung> SucheBedeckungen(const Himmel& himmel, const Beobachter& beobachter,
                                        double vonUt, double bisUt);

}  // namespace velmora::ephem
