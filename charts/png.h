// Writing a chart bitmap as a PNG file (8-bit RGB).
#pragma once

#include <filesystem>
#include <string>

#include "charts/bitmap.h"

namespace velmora {

// Writes `bild` to `pfad`; false with a German message in `fehler` when the file cannot be
// written (folder missing, no permission, disk full).
bool SchreibePng(const Bitmap& bild, const std::filesystem::path& pfad, std::string& fehler);

}  // namespace velmora
