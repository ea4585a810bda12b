#include "charts/png.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "charts/png_zlib.h"

namespace velmora {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Big32(Bytes& ziel, std::uint32_t wert) {
  for (int i = 3; i >= 0; --i) ziel.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}

// Appends a chunk of type `typ` whose data `fuelle` appends; its length and CRC follow from
// what was appended.
template <class Fuellen>
void Chunk(Bytes& ziel, const char (&typ)[5], Fuellen fuelle) {
  const std::size_t anfang = ziel.size();
  Big32(ziel, 0);
  ziel.insert(ziel.end(), typ, typ + 4);
  fuelle();
  const std::size_t laenge = ziel.size() - anfang - 8;
  for (int i = 0; i < 4; ++i) ziel[anfang + i] = static_cast<std::uint8_t>(laenge >> (24 - 8 * i));
  Big32(ziel, static_cast<std::uint32_t>(
                  crc32(crc32(0, nullptr, 0), ziel.data() + anfang + 4, static_cast<uInt>(laenge + 4))));
}

// The whole file in memory: signature, header, image data, end.
Bytes PngDatei(const Bitmap& bild) {
  Bytes d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(d, "IHDR", [&] {
    Big32(d, static_cast<std::uint32_t>(bild.Breite()));
    Big32(d, static_cast<std::uint32_t>(bild.Hoehe()));
    // 8 bits a sample, colour type 2 (RGB), deflate, filtering by row, no interlace.
    d.insert(d.end(), {8, 2, 0, 0, 0});
  });
  Chunk(d, "IDAT", [&] { HaengeZlibZeilenAn(bild, d); });
  Chunk(d, "IEND", [] {});
  return d;
}

struct DateiZu {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string Grund(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT: return "der Ordner fehlt";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    case EROFS: return "das Dateisystem ist schreibgeschützt";
    case ENOSPC: return "der Datenträger ist voll";
    case EISDIR: return "dort liegt ein Ordner";
    default: return std::string("Systemfehler ") + std::to_string(fehlernummer);
  }
}

}  // namespace

bool SchreibePng(const Bitmap& bild, const std::filesystem::path& pfad, std::string& fehler) {
  const std::string name = "Die PNG-Datei „" + pfad.string() + "“ kann nicht geschrieben werden: ";
  std::unique_ptr<std::FILE, DateiZu> datei(std::fopen(pfad.c_str(), "wb"));
  if (!datei) {
    fehler = name + Grund(errno) + ".";
    return false;
  }
  const Bytes inhalt = PngDatei(bild);
  // Buffered data reaches the disk only at closing, so a full disk may show up there. A
  // half-written file would pass for a chart: it goes when writing fails.
  errno = 0;
  if (std::fwrite(inhalt.data(), 1, inhalt.size(), datei.get()) != inhalt.size() ||
      std::fflush(datei.get()) != 0 || std::fclose(datei.release()) != 0) {
    const int fehlernummer = errno;
    datei.reset();
    std::error_code ignoriert;
    std::filesystem::remove(pfad, ignoriert);
    fehler = name + Grund(fehlernummer) + ".";
    return false;
  }
  return true;
}

}  // namespace velmora
