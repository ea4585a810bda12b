// Fuzz target of the own-object catalogue: the fuzzed bytes become OBJEKTE.TXT and are read.
#include <cstdint>
#include <cstdlib>

#include "fuzz/arbeitsordner.h"
#include "import/katalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const velmora::fuzz::Arbeitsordner ordner;
  const auto eintraege = velmora::LiesKatalog(ordner.Schreiben("OBJEKTE.TXT", daten, groesse));
  if (!eintraege) std::abort();  // the file was just written: it must open
  return 0;
}
