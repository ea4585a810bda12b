// Fuzz target of the section readers alone: the fuzzed bytes become the year file of 2026, read
// once, and every reader takes its sections from it: the sun, the Moon and each object 1..8
// (Jupiter with its Red Spot and moon events). No charts are drawn, so it runs many times faster
// than fuzz_jahresdatei and goes deeper into the rows. Every index of a table is checked, so a
// reader reaching past one throws, which ends the run as a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "import/jahresdatei.h"
#include "import/leser.h"
#include "sky/objekte.h"
#include "tests/support/testdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const velmora::test::TempVerzeichnis ordner;
  const auto pfad = ordner.Schreiben(velmora::DateiName(2026),
                                     std::string_view(reinterpret_cast<const char*>(daten), groesse));
  // The tables of the process, filled anew by every input; too large for the stack.
  static const auto tabellen = std::make_unique<velmora::Jahrestabellen>();
  const velmora::Jahresdatei datei(pfad);
  velmora::Fehlerliste fehler;
  std::string ort;
  velmora::LiesDaemmerung(datei, tabellen->Sonne, ort, fehler);
  velmora::LiesMond(datei, tabellen->Mond, fehler);
  // Every planet's section (the rows with one, the Moon's read above).
  for (const velmora::Objektangabe& planet : velmora::kObjekte)
    if (planet.Marker && !planet.Merkmale.Mondwerte) velmora::LiesPlanet(datei, planet, *tabellen, fehler);
  return 0;
}
