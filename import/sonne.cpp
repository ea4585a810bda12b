#include "import/leser.h"
#include "import/text.h"

namespace velmora {

void LiesDaemmerung(const std::filesystem::path& datei, SonnenTabelle& sonne, std::string& ort,
                    Meldungen& meldungen) {
  sonne.Leeren();
  ZeilenLeser leser(datei);
  if (!DatenDateiGueltig(datei) || !leser.Offen()) {
    meldungen.emplace_back(kDateiFehlt);
    return;
  }
  leser.Lies();
  leser.Lies();
  ort = Windows1252ZuUtf8(leser.Lies());
  const Abschnitt a{datei, "-SONNE-", SonnenTabelle::kKapazitaet - 1};  // room for the copy
  AbschnittSuchen(leser, a.Marker);
  leser.Lies();
  const std::string_view erste = leser.Lies();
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
  if (n >= 1) sonne[n + 1] = sonne[n];
}

}  // namespace velmora
