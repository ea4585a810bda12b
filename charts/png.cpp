#include "charts/png.h"

#include "platform/sichere_datei.h"
#include "png/png.h"

namespace velmora {

Ergebnis<> SchreibePng(const Bitmap& bild, const std::filesystem::path& pfad) {
  const PngBytes inhalt = PngKodieren(bild.Daten(), bild.Breite(), bild.Hoehe());
  return SicherSchreiben(pfad, inhalt.Bytes(), kPngBezeichnung);
}

}  // namespace velmora
