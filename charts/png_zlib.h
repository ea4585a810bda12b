// The image data of a chart's PNG file: its rows as 8-bit RGB with the Up filter, compressed
// into a zlib stream by an encoder made for charts (runs of repeated pixels become matches).
#pragma once

#include <cstddef>
#include <cstdint>

#include "charts/bitmap.h"

namespace velmora {

// The most bytes the zlib stream of a bitmap of this size can take.
std::size_t ZlibGrenze(int breite, int hoehe);

// Writes the zlib stream of `bild`'s filtered rows to `ziel`, which holds at least
// ZlibGrenze bytes; returns the stream's length.
std::size_t SchreibeZlibZeilen(const Bitmap& bild, std::uint8_t* ziel);

}  // namespace velmora
