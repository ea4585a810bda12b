#include "png/png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "png/deflate.h"

namespace velmora {

namespace {

std::uint8_t* Big32(std::uint8_t* p, std::uint32_t wert) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>(wert >> (24 - 8 * i));
  return p;
}

// Every chunk is a length, a type, `laenge` bytes of data and a CRC of type and data.
constexpr std::size_t kChunkRahmen = 12;

// Frames the `laenge` bytes of data that stand after the chunk head at `anfang`; returns the
// chunk's end.
std::uint8_t* Chunk(std::uint8_t* anfang, const char (&typ)[5], std::size_t laenge) {
  Big32(anfang, static_cast<std::uint32_t>(laenge));
  std::memcpy(anfang + 4, typ, 4);
  const uLong crc = crc32(crc32(0, nullptr, 0), anfang + 4, static_cast<uInt>(laenge + 4));
  return Big32(anfang + 8 + laenge, static_cast<std::uint32_t>(crc));
}

}  // namespace

PngBytes PngKodieren(const std::uint32_t* pixel, int breite, int hoehe) {
  constexpr std::array<std::uint8_t, 8> kSignatur = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kKopf = 13;
  constexpr std::size_t kVorDaten = kSignatur.size() + kChunkRahmen + kKopf + 8;  // up to IDAT's data
  PngBytes d;
  std::uint8_t* idat = nullptr;
  const std::size_t zlib = SchreibeZlibZeilen(pixel, breite, hoehe, [&](std::size_t laenge) {
    d.laenge = kVorDaten + laenge + 4 + kChunkRahmen;  // IDAT's CRC, then IEND
    d.daten = std::make_unique_for_overwrite<std::uint8_t[]>(d.laenge);
    idat = d.daten.get() + kVorDaten - 8;
    return idat + 8;
  });
  std::uint8_t* p = std::copy(kSignatur.begin(), kSignatur.end(), d.daten.get());
  std::uint8_t* kopf = Big32(Big32(p + 8, static_cast<std::uint32_t>(breite)), static_cast<std::uint32_t>(hoehe));
  // 8 bits a sample, colour type 2 (RGB), deflate, filtering by row, no interlace.
  constexpr std::array<std::uint8_t, 5> kArt = {8, 2, 0, 0, 0};
  std::copy(kArt.begin(), kArt.end(), kopf);
  Chunk(p, "IHDR", kKopf);
  Chunk(Chunk(idat, "IDAT", zlib), "IEND", 0);
  return d;
}

}  // namespace velmora
