// Writing a chart bitmap as a PNG file (8-bit RGB, png/png.h), safely (platform/sichere_datei.h):
// an older chart is replaced only by the complete new one, and never through a link.
#pragma once

#include <filesystem>

#include "charts/bitmap.h"
#include "platform/fehler.h"
#include "png/png.h"

namespace velmora {

// What chart files are called in messages: "Die PNG-Datei „…“ kann nicht geschrieben werden: …".
inline constexpr const char* kPngBezeichnung = "Die PNG-Datei";

// Writes `bild` to `pfad`; the Fehler names the file and why it cannot be written (folder
// missing, no permission, disk full, a link or special file in its place).
Ergebnis<> SchreibePng(const Bitmap& bild, const std::filesystem::path& pfad);

// `bild` encoded as a PNG file's bytes, for writing several files together
// (platform/sichere_datei.h: AlleSicherSchreiben).
PngBytes PngDatei(const Bitmap& bild);

}  // namespace velmora
