/*
 * Looks the label font up through a fontconfig configuration loaded for this one call. The family
 * name becomes a pattern, the substitutions complete it, and the best match is accepted only if
 * its first family name is exactly the wanted one. Smart pointers release the configuration and
 * both patterns on every return.
 */
#include "platform/schriftdatei.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>
#include <string>

namespace velmora {

namespace {
struct FcConfigFrei {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct FcPatternFrei {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using FcConfigPtr = std::unique_ptr<FcConfig, FcConfigFrei>;
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternFrei>;
}  // namespace

Ergebnis<Schriftdatei> SchriftdateiFinden() {
  const Fehler nichtGefunden{std::string("Die Schrift „") + kSchriftfamilie +
                             "“ wurde nicht gefunden. Bitte das Debian-Paket "
                             "fonts-dejavu-core installieren."};
  const FcConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) return Fehler{"Fontconfig konnte nicht gestartet werden; die Schrift der Diagramme fehlt."};
  const FcPatternPtr muster(FcNameParse(reinterpret_cast<const FcChar8*>(kSchriftfamilie)));
  if (!muster || !FcConfigSubstitute(config.get(), muster.get(), FcMatchPattern)) return nichtGefunden;
  // FcFontMatch expects a pattern that has been through both substitutions, so this must come
  // before it.
  FcDefaultSubstitute(muster.get());
  FcResult ergebnis = FcResultNoMatch;
  const FcPatternPtr treffer(FcFontMatch(config.get(), muster.get(), &ergebnis));
  // Both strings belong to treffer and are not freed here; the path is copied into the result
  // before treffer goes.
  FcChar8* familie = nullptr;
  FcChar8* datei = nullptr;
  int index = 0;
  if (!treffer || FcPatternGetString(treffer.get(), FC_FAMILY, 0, &familie) != FcResultMatch ||
      std::strcmp(reinterpret_cast<const char*>(familie), kSchriftfamilie) != 0 ||
      FcPatternGetString(treffer.get(), FC_FILE, 0, &datei) != FcResultMatch)
    return nichtGefunden;
  // A pattern without an index leaves the 0 set above, the first face.
  FcPatternGetInteger(treffer.get(), FC_INDEX, 0, &index);
  return Schriftdatei{reinterpret_cast<const char*>(datei), index};
}

}  // namespace velmora
