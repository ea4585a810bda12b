#include "ephem/finsternisse.h"

namespace velmora::ephem {

// Filled in by the eclipse search; until then the year has none.
std::vector<Himmelsereignis> Sonnenfinsternisse(const Suchjahr&) { return {}; }
std::vector<Himmelsereignis> Mondfinsternisse(const Suchjahr&) { return {}; }
std::vector<Himmelsereignis> Bedeckungen(const Suchjahr&) { return {}; }

}  // namespace velmora::ephem
