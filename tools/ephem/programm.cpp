#include "tools/ephem/programm.h"

#include <filesystem>

#include "ephem/jahresdatei.h"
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
  Rueckmeldung anzeige;
  std::string gezeigt;
  if (fortschritt)
    anzeige = [&meldungen, &gezeigt](std::string_view schritt, int prozent) {
      std::string zeile = std::to_string(prozent) + " % " + std::string(schritt);
      if (zeile != gezeigt)
        meldungen << "\rvelmora-ephem: " << zeile << "\x1b[K" << std::flush;
      gezeigt = std::move(zeile);
      return true;
    };
  const auto geschrieben =
      JahresdateiSchreiben(o->Angaben, o->Ausgabe, o->Ueberschreiben, ThreadsDerMaschine(), anzeige);
  if (fortschritt) meldungen << '\n';
  if (!geschrieben) {
    meldungen << "velmora-ephem: " << geschrieben.Meldung() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace velmora::ephem
