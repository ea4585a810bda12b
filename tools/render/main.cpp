// velmora-render: runs the program's start-up sequence without a window and prints what it
// shows: status texts (--trace), messages on standard error, a table (--dump), the six charts
// as PNG files (--out).
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/planetenmodell.h"
#include "charts/png.h"
#include "charts/schrift.h"
#include "platform/abbruch.h"
#include "platform/sichere_datei.h"
#include "tools/render/ausgabe.h"
#include "tools/render/optionen.h"

namespace {

class Konsole : public velmora::Oberflaeche {
 public:
  explicit Konsole(bool trace) : trace_(trace) {}
  void Status(std::string_view text) override {
    if (trace_) std::cout << text << '\n';
  }
  void Meldung(std::string_view text, bool) override {
    std::cerr << "Fehler: " << text << '\n';
    ++meldungen_;
  }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
  int Meldungen() const { return meldungen_; }

 private:
  bool trace_;
  int meldungen_ = 0;
};

// File names of the six charts, in the order of the tabs.
constexpr const char* kBildNamen[velmora::kAnzahlDiagramme] = {
    "sichtbarkeit.png", "leuchtkraft.png", "durchmesser.png",
    "elongation.png",   "beleuchtet.png",  "entfernung.png"};

int HeutigesJahr() {
  const auto heute = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(heute).year());
}

}  // namespace

int main(int argc, char** argv) {
  velmora::AbbruchSignaleAbfangen();
  const auto o = velmora::OptionenLesen(std::vector<std::string>(argv + 1, argv + argc));
  if (!o) {
    std::cerr << "velmora-render: " << o.Meldung() << '\n' << velmora::kRenderAufruf;
    return 2;
  }
  Konsole konsole(o->Trace);
  // A chart that cannot be written is reported before any work is done.
  const auto bildPfad = [&](int c) { return std::filesystem::path(o->Ausgabe) / kBildNamen[c]; };
  if (!o->Ausgabe.empty())
    for (int c = 0; c < velmora::kAnzahlDiagramme; ++c)
      if (const auto geht = velmora::SichereDatei::Pruefen(bildPfad(c), velmora::kPngBezeichnung); !geht)
        konsole.Meldung(geht.Meldung(), false);
  if (konsole.Meldungen() > 0) return 1;
  const auto schrift = velmora::Schrift::Laden();
  if (!schrift) {
    konsole.Meldung(schrift.Meldung(), true);
    return 1;
  }
  velmora::Planetenmodell modell(konsole, *schrift, o->Verzeichnis);
  modell.ObjektSetzen(o->Objekt, o->EigenerName);
  modell.MonatSetzen(o->Monat);
  modell.ZeitskalaSetzen(o->Modus);
  modell.Starten(o->Jahr.value_or(HeutigesJahr()));
  if (!o->Dump.empty()) {
    velmora::TabelleAusgeben(std::cout, modell.Tabellen(), o->Dump);
    // A full disk or a closed pipe shows only here; a table cut short must not pass as success.
    if (!std::cout.flush())
      konsole.Meldung("Die Tabelle konnte nicht vollständig auf die Standardausgabe geschrieben "
                      "werden (Datenträger voll oder Ausgabe geschlossen).",
                      false);
  }
  if (!o->Ausgabe.empty())
    for (int c = 0; c < velmora::kAnzahlDiagramme; ++c)
      if (const auto geschrieben = velmora::SchreibePng(modell.Bitmap(static_cast<velmora::Diagramm>(c)), bildPfad(c));
          !geschrieben)
        konsole.Meldung(geschrieben.Meldung(), false);
  return konsole.Meldungen() > 0 ? 1 : 0;
}
