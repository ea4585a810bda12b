/*
 * Words the messages for faults met while reading a section, naming the file in each. The
 * templates in import/abschnitt.h call these functions and put the texts into the Fehlerliste. A
 * line cut off at the end of the file first becomes a Feldfehler in AbgeschnittenFehler, which
 * FeldfehlerMeldung then words like a malformed field.
 */
#include "import/abschnitt.h"

#include <initializer_list>

#include "import/text.h"
#include "sky/text1252.h"

namespace velmora {

namespace {
// Joins the pieces of a message; appending avoids a false -Wrestrict alarm of GCC 12 on chains
// of operator+.
std::string Verbinden(std::initializer_list<std::string_view> teile) {
  std::string s;
  // Some pieces are views of temporaries that die with the caller's full expression, so their text
  // is copied here.
  for (auto t : teile) s.append(t);
  return s;
}

std::string Name(const Abschnitt& a) {
  return Windows1252ZuUtf8(a.Datei.Pfad().filename().string());
}

std::string Ort(const Abschnitt& a, int zeile) {
  return Verbinden(
      {"Datei ", Name(a), ", Abschnitt ", a.Marker, ", Zeile ", std::to_string(zeile)});
}
}  // namespace

std::string FeldfehlerMeldung(const Abschnitt& a, int zeile, const Feldfehler& f) {
  return Verbinden({Ort(a, zeile), ": ", f.Beschreibung, " „", FeldFuerMeldung(f.Feld),
                    "“. Der Abschnitt wurde nur bis zur Zeile davor gelesen."});
}

// The row loop reports only the first line past the limit, so zeile is where the unread part
// begins.
std::string UeberlaufMeldung(const Abschnitt& a, int zeile) {
  return Verbinden({Ort(a, zeile), ": mehr als ", std::to_string(a.Grenze),
                    " Datenzeilen. Die übrigen Zeilen wurden nicht gelesen."});
}

std::string FehltMeldung(const Abschnitt& a) {
  return Verbinden({"Datei ", Name(a), ": der Abschnitt ", a.Marker, " fehlt."});
}

std::string TageMeldung(const Abschnitt& a, int zeilen) {
  return Verbinden({"Datei ", Name(a), ", Abschnitt ", a.Marker, ": nur ", std::to_string(zeilen),
                    " von ", std::to_string(a.Datei.Tage()), " Tagen"});
}

// Call this only once the date has been read: substr throws std::out_of_range for a first field
// shorter than six characters.
std::string JahrMeldung(const Abschnitt& a, std::string_view zeile) {
  // The row's date was read, so its field holds the year in characters 7–10 (import/felder.h).
  const auto jahr = GanzeZahl(ErstesFeld(zeile).substr(6, 4)).value_or(0);
  return Verbinden({"Datei ", Name(a), " enthält das Jahr ", std::to_string(jahr),
                    ", erwartet wurde ", std::to_string(a.Datei.Jahr()), "."});
}

Feldfehler AbgeschnittenFehler(std::string_view zeile) {
  // Quotes only what follows the last TAB: a line ending in "05:1" after a TAB yields "05:1", one
  // ending in a TAB yields an empty field.
  const auto tab = zeile.rfind('\t');
  const std::string_view letztes = tab == std::string_view::npos ? zeile : zeile.substr(tab + 1);
  return {"die Datei endet mitten in der Zeile, zuletzt", std::string(letztes)};
}

}  // namespace velmora
