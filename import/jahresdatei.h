// The year file: its name, the validity test, the section search and the row loop that every
// section reader shares. Errors of a section become German messages for a "Fehler" box.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "import/feldleser.h"
#include "import/felder.h"
#include "import/zeilen_leser.h"

namespace velmora {

using Meldungen = std::vector<std::string>;

// "_" + year + ".txt", e.g. "_2026.txt".
std::string DateiName(int jahr);

// True when the file is a readable regular file whose first line is "V" followed by a whole
// number of at least 2.
bool DatenDateiGueltig(const std::filesystem::path& datei);

// Reads lines until one equals the marker exactly; a marker on the very last line counts as not
// found. Afterwards, found or not, the caller reads the column titles and the first data line.
bool AbschnittSuchen(ZeilenLeser& leser, std::string_view marker);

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
  for (;;) {
    const std::string_view daten = OhneSteuerzeichenRechts(zeile);
    if (daten.empty()) return true;
    if (tabelle.Anzahl() >= a.Grenze) {
      if (!uebergelaufen) meldungen.push_back(UeberlaufMeldung(a, leser.Zeilennummer()));
      uebergelaufen = true;
    } else {
      Feldleser felder(daten);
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
