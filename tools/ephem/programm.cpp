#include "tools/ephem/programm.h"

#include <cmath>
#include <filesystem>

#include "tools/ephem/ausgabedatei.h"
#include "tools/ephem/dateitext.h"
#include "tools/ephem/optionen.h"

namespace velmora::ephem {

int EphemAusfuehren(const std::vector<std::string>& argumente, std::ostream& meldungen,
                    bool fortschritt) {
  std::string fehler;
  const auto o = OptionenLesen(argumente, fehler);
  if (!o) {
    meldungen << "velmora-ephem: " << fehler << '\n' << kEphemAufruf;
    return 2;
  }
  // Checked before a second of work; the writing itself never replaces a file either.
  std::error_code e;
  if (!o->Ueberschreiben && std::filesystem::exists(o->Ausgabe, e)) {
    meldungen << "velmora-ephem: " << o->Ausgabe.string()
              << " gibt es schon; --force überschreibt die Datei.\n";
    return 1;
  }
  Fortschritt anzeige;
  if (fortschritt)
    anzeige = [&meldungen](std::string_view schritt, double anteil) {
      meldungen << "\rvelmora-ephem: " << std::lround(anteil * 100) << " % " << schritt << "\x1b[K"
                << std::flush;
    };
  const Jahresdaten daten = Berechnen(JahrAlsZeitraum(o->Jahr), o->Ort, o->Grs, anzeige);
  if (fortschritt) meldungen << '\n';
  fehler = DateiSchreiben(
      o->Ausgabe, Jahresdateitext(daten, Einstellungszeile(*o), Ortszeile(o->Ort, o->Name1252)),
      o->Ueberschreiben);
  if (!fehler.empty()) {
    meldungen << "velmora-ephem: " << fehler << '\n';
    return 1;
  }
  return 0;
}

}  // namespace velmora::ephem
