// The image data of a chart's PNG file: its rows as 8-bit RGB with the Up filter, compressed
// into a zlib stream by an encoder made for charts (runs of repeated pixels become matches).
#pragma once

#include <cstdint>
#include <vector>

#include "charts/bitmap.h"

namespace velmora {

// Appends the zlib stream of `bild`'s filtered rows to `ziel`.
void HaengeZlibZeilenAn(const Bitmap& bild, std::vector<std::uint8_t>& ziel);

}  // namespace velmora
