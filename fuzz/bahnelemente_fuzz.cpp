// Fuzz target of the orbital-element reader: the fuzzed bytes are read as an element file, and
// every body it accepts must hold elements the ephemeris can take.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/bahnelemente_leser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  for (const velmora::Bahnelemente& b : velmora::BahnelementeLesen(text, "fuzz").Koerper)
    if (b.Name.empty() || !(b.Periheldistanz > 0) || !(b.Exzentrizitaet >= 0) ||
        !std::isfinite(b.Periheldurchgang) || !std::isfinite(b.Epoche) || b.Neigung < 0 ||
        b.Neigung > 180)
      std::abort();
  return 0;
}
