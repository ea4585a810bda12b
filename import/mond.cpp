#include <cmath>

#include "import/leser.h"

namespace velmora {

namespace {
// Each row becomes the night that begins on its evening: a time before noon belongs to the night
// of the date before. Later rows overwrite, so the morning time of a date replaces whatever
// evening time the previous row held in that column.
void NaechteZuordnen(MondTabelle& mond) {
  for (int k = 2; k <= mond.Anzahl(); ++k)
    for (int spalte = MondTag::Aufgang; spalte <= MondTag::Untergang; ++spalte) {
      double& zeit = mond[k].Zeit(spalte);
      if (zeit < 12.0) {
        mond[k - 1].Zeit(spalte) = zeit;
        zeit = 12.0;
      }
    }
}

// Drops trailing rows whose night lacks a rise or a set (12.0 marks a missing time).
void UnvollstaendigeNaechteEntfernen(MondTabelle& mond) {
  const auto fehlt = [](double zeit) { return std::fabs(zeit - 12.0) < 0.01; };
  int n = mond.Anzahl();
  while (n >= 1 && (fehlt(mond[n].Zeit(MondTag::Aufgang)) || fehlt(mond[n].Zeit(MondTag::Untergang))))
    --n;
  mond.Kuerzen(n);
}
}  // namespace

void LiesMond(const Jahresdatei& datei, MondTabelle& mond, Meldungen& meldungen) {
  mond.Leeren();
  if (!datei.Gueltig()) return;
  ZeilenLeser leser = datei.Leser();
  const Abschnitt a{datei.Pfad(), "-MOND-", MondTabelle::kKapazitaet};
  leser.Suchen(a.Marker);
  leser.Lies();
  const std::string_view erste = leser.Lies();
  if (leser.Eof()) {
    meldungen.emplace_back(kFalschesFormat);
    return;
  }
  ZeilenSchleife(leser, erste, mond, a, [](Feldleser& f) {
    MondTag t;
    t.Datum = f.Datum();
    for (double& zeit : t.Zeiten) zeit = f.Zeit(12.0);
    t.Beleuchtet = f.Zahl();
    t.Wert5 = f.Zahl();
    t.Helligkeit = f.Zahl();
    t.Wert7 = f.Zahl();
    t.Wert8 = f.Zahl();
    return t;
  }, meldungen);
  if (mond.Anzahl() >= 2) NaechteZuordnen(mond);
  UnvollstaendigeNaechteEntfernen(mond);
}

void LiesMond(const std::filesystem::path& datei, MondTabelle& mond, Meldungen& meldungen) {
  LiesMond(Jahresdatei(datei), mond, meldungen);
}

}  // namespace velmora
