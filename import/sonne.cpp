/*
 * Reads the location line and the sun section of a year file in one forward pass. The location is
 * taken first, so ort is already replaced when the section turns out to be missing.
 */
#include "import/leser.h"
#include "import/text.h"

namespace velmora {

void LiesDaemmerung(const Jahresdatei& datei, SonnenTabelle& sonne, std::string& ort,
                    Meldungen& meldungen) {
  sonne.Leeren();
  if (!datei.Gueltig()) {
    meldungen.emplace_back(kDateiFehlt);
    return;
  }
  ZeilenLeser leser = datei.Leser();
  leser.Lies();
  leser.Lies();
  ort = Windows1252ZuUtf8(leser.Lies());
  const Abschnitt a{datei.Pfad(), "-SONNE-", SonnenTabelle::kKapazitaet - 1};  // room for the copy
  leser.Suchen(a.Marker);
  leser.Lies();
  const std::string_view erste = leser.Lies();
  // Suchen moves to the end of the text when it finds no marker, which shows here.
  if (leser.Eof()) {
    meldungen.emplace_back(kFalschesFormat);
    return;
  }
  ZeilenSchleife(leser, erste, sonne, a, [](Feldleser& f) {
    SonnenTag t;
    t.Datum = f.Datum();
    for (double& zeit : t.Zeiten) zeit = f.Zeit(0.0);
    return t;
  }, meldungen);
  const int n = sonne.Anzahl();
  // The limit of kKapazitaet - 1 rows keeps index n + 1 inside the table.
  if (n >= 1) sonne[n + 1] = sonne[n];
}

void LiesDaemmerung(const std::filesystem::path& datei, SonnenTabelle& sonne, std::string& ort,
                    Meldungen& meldungen) {
  LiesDaemmerung(Jahresdatei(datei), sonne, ort, meldungen);
}

}  // namespace velmora
