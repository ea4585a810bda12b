#include "tools/ephem/programm.h"

#include <cmath>
#include <filesystem>

#include "platform/sichere_datei.h"
#include "tools/ephem/dateitext.h"
#include "tools/ephem/optionen.h"

namespace velmora::ephem {

int EphemAusfuehren(const std::vector<std::string>& argumente, std::ostream& meldungen,
                    bool fortschritt) {
  const auto o = OptionenLesen(argumente);
  if (!o) {
    meldungen << "velmora-ephem: " << o.Meldung() << '\n' << kEphemAufruf;
    return 2;
  }
  // Checked before a second of work; the writing itself never replaces a file either.
  std::error_code e;
  if (!o->Ueberschreiben &&
      std::filesystem::symlink_status(o->Ausgabe, e).type() == std::filesystem::file_type::regular) {
    meldungen << "velmora-ephem: " << o->Ausgabe.string()
              << " gibt es schon; --force überschreibt die Datei.\n";
    return 1;
  }
  // The temporary file is made now, so that a target that cannot be written is found before
  // the year is computed.
  auto datei = SichereDatei::Anlegen(o->Ausgabe, "Die Jahresdatei", o->Ueberschreiben);
  if (!datei) {
    meldungen << "velmora-ephem: " << datei.Meldung() << '\n';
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
  auto geschrieben =
      datei->Schreiben(Jahresdateitext(daten, Einstellungszeile(*o), Ortszeile(o->Ort, o->Name1252)));
  if (geschrieben) geschrieben = datei->Abschliessen();
  if (!geschrieben) {
    meldungen << "velmora-ephem: " << geschrieben.Meldung() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace velmora::ephem
