// The year file: its name, the file read once for all readers with its validity test, and the
// row loop that every section reader shares. Errors of a section become German messages for a
// "Fehler" box.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "import/dateiinhalt.h"
#include "import/feldleser.h"
#include "import/felder.h"
#include "import/zeilen_leser.h"

namespace velmora {

using Meldungen = std::vector<std::string>;

// "_" + year + ".txt", e.g. "_2026.txt".
std::string DateiName(int jahr);

// A year file read into memory: the readers of one year take their sections from it, each with
// a ZeilenLeser of its own that starts at line 1. Sections are found with ZeilenLeser::Suchen:
// a marker on the very last line counts as not found, and afterwards, found or not, the caller
// reads the column titles and the first data line.
class Jahresdatei {
 public:
  explicit Jahresdatei(std::filesystem::path datei);

  // The path it was read from, for messages.
  const std::filesystem::path& Pfad() const { return pfad_; }
  // True when the file is a readable regular file whose first line is "V" followed by a whole
  // number of at least 2.
  bool Gueltig() const { return gueltig_; }
  // A reader at line 1; it reads the bytes held here, so not of a temporary.
  ZeilenLeser Leser() const& { return ZeilenLeser(inhalt_.Text()); }
  ZeilenLeser Leser() const&& = delete;

 private:
  std::filesystem::path pfad_;
  Dateiinhalt inhalt_;
  bool gueltig_ = false;
};

// Jahresdatei(datei).Gueltig(), for a caller that needs nothing else of the file.
bool DatenDateiGueltig(const std::filesystem::path& datei);

// Where a row loop reads: for messages naming file, section and line.
struct Abschnitt {
  const std::filesystem::path& Datei;
  std::string_view Marker;
  int Grenze;  // rows the table may take from this section
};

std::string FeldfehlerMeldung(const Abschnitt& a, int zeile, const Feldfehler& f);
std::string UeberlaufMeldung(const Abschnitt& a, int zeile);

// The row loop: from `zeile` (the first data line) up to the first line that is empty after
// removing trailing control characters, or the end of the file. Each line becomes one row by
// `fuellen(Feldleser&)`. Rows beyond the section's limit are read over but not stored, with one
// message. A malformed field stops the loop with one message; the rows before it are kept.
// Returns false when the loop stopped at a malformed field.
template <class Tab, class Fuellen>
bool ZeilenSchleife(ZeilenLeser& leser, std::string_view zeile, Tab& tabelle, const Abschnitt& a,
                    Fuellen fuellen, Meldungen& meldungen) {
  bool uebergelaufen = false;
  Datumsleser datumsleser;
  for (;;) {
    const std::string_view daten = OhneSteuerzeichenRechts(zeile);
    if (daten.empty()) return true;
    if (tabelle.Anzahl() >= a.Grenze) {
      if (!uebergelaufen) meldungen.push_back(UeberlaufMeldung(a, leser.Zeilennummer()));
      uebergelaufen = true;
    } else {
      Feldleser felder(daten, datumsleser);
      const auto reihe = fuellen(felder);
      if (felder.Fehler()) {
        meldungen.push_back(FeldfehlerMeldung(a, leser.Zeilennummer(), *felder.Fehler()));
        return false;
      }
      tabelle.Anhaengen(reihe);
    }
    zeile = leser.Lies();
  }
}

}  // namespace velmora
