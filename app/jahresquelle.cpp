#include "app/jahresquelle.h"

#include <system_error>

#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"

namespace velmora {
namespace {

bool Existiert(const std::filesystem::path& datei) {
  std::error_code fehler;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // absent.
  return std::filesystem::exists(datei, fehler);
}

}  // namespace

std::filesystem::path Ordnerquelle::Datei(int jahr) const { return JahresdateiIn(ordner_, jahr); }

std::string Ordnerquelle::FehltText(int jahr) const {
  return "Jahresdatei " + DateiName(jahr) + " für " + std::to_string(jahr) +
         " nicht gefunden oder in falschem Format.\n\nGesucht in:\n  " + ordner_.string() +
         "\n\nAbhilfe: die Datei mit velmora-ephem erzeugen, z. B.\n  velmora-ephem --year " +
         std::to_string(jahr) + " --lat 52.52 --lon 13.40 --name Berlin --out " + Datei(jahr).string();
}

Jahresablage::Jahresablage(std::filesystem::path arbeitsordner, std::filesystem::path datenordner)
    : arbeitsordner_(std::move(arbeitsordner)), datenordner_(std::move(datenordner)) {}

std::filesystem::path Jahresablage::Datei(int jahr) const {
  const std::filesystem::path arbeitsdatei = JahresdateiIn(arbeitsordner_, jahr);
  if (!Existiert(arbeitsdatei)) return Datendatei(jahr);
  if (!einstellungszeile_ || EinstellungszeileLesen(arbeitsdatei) == einstellungszeile_(jahr)) return arbeitsdatei;
  return Datendatei(jahr);
}

std::filesystem::path Jahresablage::Datendatei(int jahr) const { return datenordner_ / DateiName(jahr); }

bool Jahresablage::Vorhanden(int jahr) const {
  // Settings play no part here, so this can be true while MussErzeugtWerden is true as well.
  return Existiert(JahresdateiIn(arbeitsordner_, jahr)) || Existiert(Datendatei(jahr));
}

bool Jahresablage::MussErzeugtWerden(int jahr) const {
  // One comparison covers both folders, because Datei has already passed over a working file that
  // does not match.
  return einstellungszeile_ && EinstellungszeileLesen(Datei(jahr)) != einstellungszeile_(jahr);
}

std::string Jahresablage::FehltText(int jahr) const {
  const std::string name = DateiName(jahr);
  return "Jahresdatei " + name + " für " + std::to_string(jahr) +
         " nicht gefunden oder in falschem Format.\n\nGesucht in:\n  " + arbeitsordner_.string() +
         " (Arbeitsordner)\n  " + datenordner_.string() +
         " (Datenordner)\n\nAbhilfe: unter Datei → „Beobachtungsort…“ einen Ort einstellen – dann "
         "berechnet Velmora die Jahresdatei selbst –, oder die Datei mit velmora-ephem erzeugen, "
         "z. B.\n  velmora-ephem --year " +
         std::to_string(jahr) + " --lat 52.52 --lon 13.40 --name Berlin --out " +
         Datendatei(jahr).string();
}

}  // namespace velmora
