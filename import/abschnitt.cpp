#include "import/abschnitt.h"

#include <initializer_list>

#include "import/text.h"

namespace velmora {

namespace {
// Joins the pieces of a message; appending avoids a false -Wrestrict alarm of GCC 12 on chains
// of operator+.
std::string Verbinden(std::initializer_list<std::string_view> teile) {
  std::string s;
  for (auto t : teile) s.append(t);
  return s;
}

std::string Ort(const Abschnitt& a, int zeile) {
  return Verbinden({"Datei ", Windows1252ZuUtf8(a.Datei.filename().string()), ", Abschnitt ",
                    a.Marker, ", Zeile ", std::to_string(zeile)});
}
}  // namespace

std::string FeldfehlerMeldung(const Abschnitt& a, int zeile, const Feldfehler& f) {
  return Verbinden({Ort(a, zeile), ": ", f.Beschreibung, " „", FeldFuerMeldung(f.Feld),
                    "“. Der Abschnitt wurde nur bis zur Zeile davor gelesen."});
}

std::string UeberlaufMeldung(const Abschnitt& a, int zeile) {
  return Verbinden({Ort(a, zeile), ": mehr als ", std::to_string(a.Grenze),
                    " Datenzeilen. Die übrigen Zeilen wurden nicht gelesen."});
}

}  // namespace velmora
