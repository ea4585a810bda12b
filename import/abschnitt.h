// A section of the year file: its opening (marker, column titles, first data line) and the row
// loop that turns its data lines into table rows. Faults become Fehler naming file, section and
// line, for a "Fehler" box.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "import/feldleser.h"
#include "import/felder.h"
#include "import/zeilen_leser.h"
#include "platform/fehler.h"

namespace velmora {

// Where a row loop reads: for messages naming file, section and line.
struct Abschnitt {
  const std::filesystem::path& Datei;
  std::string_view Marker;
  int Grenze;  // rows the table may take from this section
  // For a section the file must hold: the message when its marker is missing or its first data
  // line is the file's last. nullptr: such a section is read like any other, without a word.
  const char* FormatFehler = nullptr;
};

std::string FeldfehlerMeldung(const Abschnitt& a, int zeile, const Feldfehler& f);
std::string UeberlaufMeldung(const Abschnitt& a, int zeile);

// The row loop: from `zeile` (the first data line) up to the first line that is empty after
// removing trailing control characters, or the end of the file. Each line becomes one row by
// `fuellen(Feldleser&)`. Rows beyond the section's limit are read over but not stored, with one
// Fehler. A malformed field stops the loop with one Fehler; the rows before it are kept.
// Returns false when the loop stopped at a malformed field.
template <class Tab, class Fuellen>
bool ZeilenSchleife(ZeilenLeser& leser, std::string_view zeile, Tab& tabelle, const Abschnitt& a,
                    Fuellen fuellen, Fehlerliste& fehler) {
  bool uebergelaufen = false;
  Datumsleser datumsleser;
  for (;;) {
    const std::string_view daten = OhneSteuerzeichenRechts(zeile);
    if (daten.empty()) return true;
    if (tabelle.Anzahl() >= a.Grenze) {
      if (!uebergelaufen) fehler.push_back({UeberlaufMeldung(a, leser.Zeilennummer())});
      uebergelaufen = true;
    } else {
      Feldleser felder(daten, datumsleser);
      const auto reihe = fuellen(felder);
      if (felder.Fehler()) {
        fehler.push_back({FeldfehlerMeldung(a, leser.Zeilennummer(), *felder.Fehler())});
        return false;
      }
      tabelle.Anhaengen(reihe);
    }
    zeile = leser.Lies();
  }
}

// Reads a section: searches its marker onwards from the reader's line (ZeilenLeser::Suchen),
// skips the column titles, reads the first data line and runs the row loop from it. Found or
// not, the two lines are read, so a missing section yields no rows. A section with a
// FormatFehler whose first data line ends the file (or is missing) reports it and takes no row.
// Returns false when the section was not read to its end: the loop stopped at a malformed field,
// or the FormatFehler was reported.
template <class Tab, class Fuellen>
bool AbschnittLesen(ZeilenLeser& leser, const Abschnitt& a, Tab& tabelle, Fuellen fuellen,
                    Fehlerliste& fehler) {
  leser.Suchen(a.Marker);
  leser.Lies();
  const std::string_view erste = leser.Lies();
  if (a.FormatFehler && leser.Eof()) {
    fehler.push_back({a.FormatFehler});
    return false;
  }
  return ZeilenSchleife(leser, erste, tabelle, a, fuellen, fehler);
}

}  // namespace velmora
