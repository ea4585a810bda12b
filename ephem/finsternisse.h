// Eclipses of the Sun and the Moon and the Moon's occultations of the planets and the bright
// stars near the ecliptic (sterne.h), with their circumstances at the site: the parts of the
// Himmelsjahr (himmelsjahr.h) that need the site's view of the Moon's disc.
#pragma once

#include <vector>

#include "ephem/himmelsjahr.h"

namespace velmora::ephem {

// Rubrik::Finsternisse; moment = the maximum at the site (or the greatest eclipse when it is not
// seen there), Dauer = first to last contact (lunar: penumbral begin to end).
std::vector<Himmelsereignis> Sonnenfinsternisse(const Suchjahr& jahr);
std::vector<Himmelsereignis> Mondfinsternisse(const Suchjahr& jahr);
// Rubrik::Bedeckungen, "Mond bedeckt B"; only with a site (else none); moment = disappearance,
// Dauer = disappearance to reappearance.
std::vector<Himmelsereignis> Bedeckungen(const Suchjahr& jahr);

}  // namespace velmora::ephem
