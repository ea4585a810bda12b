// A PNG file in memory: 8-bit RGB (colour type 2), one IDAT chunk from our own deflate encoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace velmora {

struct PngBytes {
  std::unique_ptr<std::uint8_t[]> daten;
  std::size_t laenge = 0;
  std::span<const std::uint8_t> Bytes() const { return {daten.get(), laenge}; }
};

// The whole file of the `breite` × `hoehe` pixels 0xXXRRGGBB (row by row; the top byte is
// ignored): signature, header, image data, end.
PngBytes PngKodieren(const std::uint32_t* pixel, int breite, int hoehe);

}  // namespace velmora
