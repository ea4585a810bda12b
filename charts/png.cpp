/*
 * Encodes the whole bitmap in memory before the safe writer starts; both functions share one
 * encoder call.
 */
#include "charts/png.h"

#include "platform/sichere_datei.h"

namespace velmora {

Ergebnis<> SchreibePng(const Bitmap& bild, const std::filesystem::path& pfad) {
  return SicherSchreiben(pfad, PngDatei(bild).Bytes(), kPngBezeichnung);
}

PngBytes PngDatei(const Bitmap& bild) { return PngKodieren(bild.Daten(), bild.Breite(), bild.Hoehe()); }

}  // namespace velmora
