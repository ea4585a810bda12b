// Huffman codes for deflate: code lengths limited to a maximum, and the canonical codes that
// deflate derives from the lengths (RFC 1951, 3.2.2).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// Huffman codes are sent from their most significant bit on, into a stream filled from the
// lowest bit: the code of `laenge` bits reversed.
constexpr std::uint32_t Umgedreht(std::uint32_t code, int laenge) {
  std::uint32_t r = 0;
  for (int i = 0; i < laenge; ++i) r |= ((code >> i) & 1u) << (laenge - 1 - i);
  return r;
}

// Code lengths of a Huffman code for symbols of frequency `haeufigkeit`, none longer than
// `maxLaenge` bits (at most `haeufigkeit.size()` must fit in it). Symbols that do not occur get
// no code, except that a code always has two symbols at least.
std::vector<std::uint8_t> CodeLaengen(std::span<const std::uint32_t> haeufigkeit, int maxLaenge);

// The canonical code of each symbol of the given lengths (up to 15 bits), reversed for sending.
std::vector<std::uint16_t> KanonischeCodes(std::span<const std::uint8_t> laengen);

}  // namespace velmora
