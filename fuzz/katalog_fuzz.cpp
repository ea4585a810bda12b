// Fuzz target of the own-object catalogue: the fuzzed bytes become OBJEKTE.TXT and are read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/katalog.h"
#include "tests/support/testdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const velmora::test::TempVerzeichnis ordner;
  const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
  const auto eintraege = velmora::LiesKatalog(ordner.Schreiben("OBJEKTE.TXT", inhalt));
  if (!eintraege) std::abort();  // the file was just written: it must open
  return 0;
}
