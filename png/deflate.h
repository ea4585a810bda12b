// The image data of a PNG file: rows of 0xXXRRGGBB pixels as 8-bit RGB with the Up filter,
// compressed into a zlib stream by an encoder made for charts (runs of repeated pixels become
// matches). How it knows the stream's length before writing it: png/README.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora {

// Writes the zlib stream of the `breite` × `hoehe` pixels (row by row, the top byte ignored)
// into the bytes that `platz(laenge)` returns, which must hold `laenge` bytes: the stream's
// exact length, known before it is written. Returns that length.
std::size_t SchreibeZlibZeilen(const std::uint32_t* pixel, int breite, int hoehe,
                               const std::function<std::uint8_t*(std::size_t)>& platz);

}  // namespace velmora
