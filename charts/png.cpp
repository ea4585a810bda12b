#include "charts/png.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "charts/png_zlib.h"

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

// The whole file in memory: signature, header, image data, end. The buffer is as large as the
// file can be; pages of it that are never written cost nothing.
struct PngBytes {
  std::unique_ptr<std::uint8_t[]> daten;
  std::size_t laenge = 0;
};

PngBytes PngDatei(const Bitmap& bild) {
  constexpr std::array<std::uint8_t, 8> kSignatur = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kKopf = 13;
  PngBytes d;
  d.daten = std::make_unique_for_overwrite<std::uint8_t[]>(
      kSignatur.size() + 3 * kChunkRahmen + kKopf + ZlibGrenze(bild.Breite(), bild.Hoehe()));
  std::uint8_t* p = std::copy(kSignatur.begin(), kSignatur.end(), d.daten.get());
  std::uint8_t* kopf = Big32(Big32(p + 8, static_cast<std::uint32_t>(bild.Breite())),
                             static_cast<std::uint32_t>(bild.Hoehe()));
  // 8 bits a sample, colour type 2 (RGB), deflate, filtering by row, no interlace.
  constexpr std::array<std::uint8_t, 5> kArt = {8, 2, 0, 0, 0};
  std::copy(kArt.begin(), kArt.end(), kopf);
  p = Chunk(p, "IHDR", kKopf);
  p = Chunk(p, "IDAT", SchreibeZlibZeilen(bild, p + 8));
  p = Chunk(p, "IEND", 0);
  d.laenge = static_cast<std::size_t>(p - d.daten.get());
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
  // An older chart is removed, not overwritten: on ext4, a file truncated and written anew is
  // written out to disk at closing, after the old content's writeback, and with that six files
  // took longer than all the rest of velmora-render. A new file waits for the kernel's
  // ordinary writeback. Links and folders stay as they are, and so does a file we may not
  // write, which opening then reports.
  std::error_code ignoriert;
  if (std::filesystem::symlink_status(pfad, ignoriert).type() == std::filesystem::file_type::regular &&
      ::access(pfad.c_str(), W_OK) == 0)
    std::filesystem::remove(pfad, ignoriert);
  std::unique_ptr<std::FILE, DateiZu> datei(std::fopen(pfad.c_str(), "wb"));
  if (!datei) {
    fehler = name + Grund(errno) + ".";
    return false;
  }
  const PngBytes inhalt = PngDatei(bild);
  // Buffered data reaches the disk only at closing, so a full disk may show up there. A
  // half-written file would pass for a chart: it goes when writing fails.
  errno = 0;
  if (std::fwrite(inhalt.daten.get(), 1, inhalt.laenge, datei.get()) != inhalt.laenge ||
      std::fflush(datei.get()) != 0 || std::fclose(datei.release()) != 0) {
    const int fehlernummer = errno;
    datei.reset();
    std::filesystem::remove(pfad, ignoriert);
    fehler = name + Grund(fehlernummer) + ".";
    return false;
  }
  return true;
}

}  // namespace velmora
