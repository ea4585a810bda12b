#include "import/jahresdatei.h"

#include <utility>

#include "import/felder.h"
#include "import/zeilen_leser.h"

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

}  // namespace velmora
