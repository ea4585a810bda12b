// Fuzz target of the year file: the fuzzed bytes become the year file, and the model runs the
// start-up sequence on it with one selection: object (every planet, the Moon, the own object),
// month range and time scale follow from the input's length, so the fuzzer meets them all while
// each input costs one sequence. Reading and drawing after a user's change run the same steps.
// A step that reaches past a table aborts (platform/vertrag.h), which the fuzzer counts as a
// crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "app/objekte/auswahl.h"
#include "app/planetenmodell.h"
#include "charts/schrift.h"
#include "import/jahresdatei.h"
#include "sky/objekte.h"
#include "tests/support/testdateien.h"

namespace {

constexpr int kJahr = 2026;

struct Still : velmora::Oberflaeche {
  void Status(std::string_view) override {}
  void Meldung(std::string_view, bool) override {}
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

const velmora::Schrift& FuzzSchrift() {
  static const velmora::Schrift schrift = [] {
    auto s = velmora::Schrift::Laden();
    if (!s) {
      std::fprintf(stderr, "%s\n", s.Meldung().c_str());
      std::abort();
    }
    return std::move(*s);
  }();
  return schrift;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const velmora::test::TempVerzeichnis ordner;
  ordner.Schreiben(velmora::DateiName(kJahr),
                   std::string_view(reinterpret_cast<const char*>(daten), groesse));

  // One model for the whole process: its seven bitmaps are the costliest thing to set up, and the
  // start-up sequence reads every table anew, so only pixels and the location text of an
  // earlier input can carry over, and neither decides what is drawn.
  static Still ui;
  static velmora::Planetenmodell modell(ui, FuzzSchrift(), ordner.Pfad());
  const int nummer = static_cast<int>(groesse % (velmora::kLetzteNummer + 1));
  if (nummer == velmora::kLetzteNummer) modell.EigenesSetzen(velmora::EigenesObjekt("Eigenes"));
  else modell.ObjektSetzen(*velmora::ObjektVonNummer(nummer));
  modell.MonatSetzen(static_cast<int>(groesse / 10 % 13));
  modell.ZeitskalaSetzen(static_cast<velmora::Zeitskala>(groesse / 130 % 3));
  modell.Starten(kJahr);
  // The charts drawn once they are looked at, as the window or a saved file would.
  for (const velmora::Diagramm d : velmora::kAlleDiagramme)
    if (velmora::ErstBeimAnsehen(d)) modell.Bitmap(d);
  return 0;
}
