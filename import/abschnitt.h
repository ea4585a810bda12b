// A section of the year file: its opening (marker, column titles, first data line) and the row
// loop that turns its data lines into table rows. Faults become Fehler naming file, section and
// line, for a "Fehler" box.
#pragma once

#include <string>
#include <string_view>

#include "import/feldleser.h"
#include "import/felder.h"
#include "import/jahresdatei.h"
#include "import/zeilen_leser.h"
#include "platform/fehler.h"

namespace velmora {

// Where a row loop reads: for messages naming file, section and line, and for what the section
// must hold.
struct Abschnitt {
  const Jahresdatei& Datei;
  std::string_view Marker;
  int Grenze;  // rows the table may take from this section
  // A day-by-day section holds one row for every day of the year; the others list events.
  bool Taeglich;
  // The message when the marker is missing or, for a section with it, its first data line is the
  // file's last. nullptr: FehltMeldung, and a first data line at the end is read like any other.
  const char* FormatFehler = nullptr;
};

std::string FeldfehlerMeldung(const Abschnitt& a, int zeile, const Feldfehler& f);
std::string UeberlaufMeldung(const Abschnitt& a, int zeile);
// "Datei _2026.txt: der Abschnitt -MARS- fehlt."
std::string FehltMeldung(const Abschnitt& a);
// "Datei _2026.txt, Abschnitt -MARS-: nur 101 von 365 Tagen"
std::string TageMeldung(const Abschnitt& a, int zeilen);
// "Datei _2026.txt enthält das Jahr 2027, erwartet wurde 2026." for a data line of another year.
std::string JahrMeldung(const Abschnitt& a, std::string_view zeile);
// The malformed-field fault of a line the file ends in without a line end.
Feldfehler AbgeschnittenFehler(std::string_view zeile);

// How far a section was read.
enum class Lesestand {
  Ganz,          // to its end
  Abgebrochen,   // stopped at a fault; the rows before it are kept
  FalschesJahr,  // a row of another year: the table is empty
};

// The row loop: from `zeile` (the first data line) up to the first line that is empty after
// removing trailing control characters, or the end of the file. Each line becomes one row by
// `fuellen(Feldleser&)`. Rows beyond the section's limit are read over but not stored, with one
// Fehler. A malformed field stops the loop with one Fehler; the rows before it are kept. So does
// a line of a day-by-day section that ends the file without a line end: the file was cut there,
// and the line may be cut inside a field. A row dated outside the file's year empties the table
// with one Fehler.
template <class Tab, class Fuellen>
Lesestand ZeilenSchleife(ZeilenLeser& leser, std::string_view zeile, Tab& tabelle,
                         const Abschnitt& a, Fuellen fuellen, Fehlerliste& fehler) {
  bool uebergelaufen = false;
  Datumsleser datumsleser;
  for (;;) {
    const std::string_view daten = OhneSteuerzeichenRechts(zeile);
    if (daten.empty()) return Lesestand::Ganz;
    if (tabelle.Anzahl() >= a.Grenze) {
      if (!uebergelaufen) fehler.push_back({UeberlaufMeldung(a, leser.Zeilennummer())});
      uebergelaufen = true;
    } else {
      if (a.Taeglich && leser.OhneZeilenende()) {
        fehler.push_back(
            {FeldfehlerMeldung(a, leser.Zeilennummer(), AbgeschnittenFehler(daten))});
        return Lesestand::Abgebrochen;
      }
      Feldleser felder(daten, datumsleser);
      const auto reihe = fuellen(felder);
      if (felder.Fehler()) {
        fehler.push_back({FeldfehlerMeldung(a, leser.Zeilennummer(), *felder.Fehler())});
        return Lesestand::Abgebrochen;
      }
      if (!a.Datei.ImJahr(reihe.Datum)) {
        fehler.push_back({JahrMeldung(a, daten)});
        tabelle.Leeren();
        return Lesestand::FalschesJahr;
      }
      tabelle.Anhaengen(reihe);
    }
    zeile = leser.Lies();
  }
}

// Reads a section: searches its marker onwards from the reader's line (ZeilenLeser::Suchen),
// skips the column titles, reads the first data line and runs the row loop from it. A missing
// marker is reported (FormatFehler or FehltMeldung) and yields no rows; so does, for a section
// with a FormatFehler, a first data line that ends the file. A day-by-day section read with
// fewer rows than the year has days is reported after the row loop, whether or not it ran to
// its end.
template <class Tab, class Fuellen>
Lesestand AbschnittLesen(ZeilenLeser& leser, const Abschnitt& a, Tab& tabelle, Fuellen fuellen,
                         Fehlerliste& fehler) {
  const bool gefunden = leser.Suchen(a.Marker);
  leser.Lies();
  const std::string_view erste = leser.Lies();
  if (a.FormatFehler ? leser.Eof() : !gefunden) {
    fehler.push_back({a.FormatFehler ? std::string(a.FormatFehler) : FehltMeldung(a)});
    return Lesestand::Abgebrochen;
  }
  const Lesestand stand = ZeilenSchleife(leser, erste, tabelle, a, fuellen, fehler);
  if (a.Taeglich && stand != Lesestand::FalschesJahr && tabelle.Anzahl() < a.Datei.Tage())
    fehler.push_back({TageMeldung(a, tabelle.Anzahl())});
  return stand;
}

}  // namespace velmora
