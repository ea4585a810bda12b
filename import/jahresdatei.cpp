#include "import/jahresdatei.h"

#include <initializer_list>

#include "import/text.h"

namespace velmora {

std::string DateiName(int jahr) { return "_" + std::to_string(jahr) + ".txt"; }

bool DatenDateiGueltig(const std::filesystem::path& datei) {
  ZeilenLeser leser(datei);
  if (!leser.Offen()) return false;
  const std::string_view kopf = leser.Lies();
  if (kopf.empty() || kopf[0] != 'V') return false;
  const auto version = GanzeZahl(kopf.substr(1, 80));
  return version && *version >= 2;
}

bool AbschnittSuchen(ZeilenLeser& leser, std::string_view marker) {
  for (;;) {
    const std::string_view zeile = leser.Lies();
    if (leser.Eof()) return false;
    if (zeile == marker) return true;
  }
}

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
