#include "import/jahresdatei.h"

#include <initializer_list>
#include <utility>

#include "import/text.h"

namespace velmora {

std::string DateiName(int jahr) { return "_" + std::to_string(jahr) + ".txt"; }

Jahresdatei::Jahresdatei(std::filesystem::path datei) : pfad_(std::move(datei)), inhalt_(pfad_) {
  if (!inhalt_.Offen()) return;
  const std::string_view kopf = ZeilenLeser(inhalt_.Text()).Lies();
  if (kopf.empty() || kopf[0] != 'V') return;
  const auto version = GanzeZahl(kopf.substr(1, 80));
  gueltig_ = version && *version >= 2;
}

bool DatenDateiGueltig(const std::filesystem::path& datei) { return Jahresdatei(datei).Gueltig(); }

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
