// The image data of a PNG file: rows of 0xXXRRGGBB pixels as 8-bit RGB with the Up filter,
// compressed into a zlib stream by an encoder made for charts (runs of repeated pixels become
// matches). Why the stream never exceeds ZlibGrenze: png/README.md.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// The most bytes the zlib stream of an image of this size can take.
std::size_t ZlibGrenze(int breite, int hoehe);

// Writes the zlib stream of the `breite` × `hoehe` pixels (row by row, the top byte ignored)
// to `ziel`, which holds at least ZlibGrenze bytes; returns the stream's length.
std::size_t SchreibeZlibZeilen(const std::uint32_t* pixel, int breite, int hoehe, std::uint8_t* ziel);

}  // namespace velmora
