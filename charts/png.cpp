#include "charts/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

namespace {

// Charts are large areas of few colours. The fastest zlib level keeps the files small at a
// fraction of the default level's time; the Up filter helps it, since most rows repeat the row
// above.
constexpr int kZlibStufe = 1;

struct DateiZu {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The write and info structs of libpng, destroyed together.
class PngSchreiber {
 public:
  explicit PngSchreiber(std::string& meldung)
      : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &meldung, &Fehler, &Warnung)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngSchreiber() { png_destroy_write_struct(&png_, &info_); }
  PngSchreiber(const PngSchreiber&) = delete;
  PngSchreiber& operator=(const PngSchreiber&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  // libpng must not return from its error handler: keep the text and jump back to setjmp.
  static void Fehler(png_structp png, png_const_charp text) {
    static_cast<std::string*>(png_get_error_ptr(png))->assign(text);
    png_longjmp(png, 1);
  }
  static void Warnung(png_structp, png_const_charp) {}

  png_structp png_;
  png_infop info_;
};

// The libpng calls proper. They may jump back to the setjmp here, so this function holds no
// object with a destructor; the caller owns the file, the structs and the row buffer.
bool SchreibeBild(png_structp png, png_infop info, std::FILE* datei, const Bitmap& bild,
                  png_bytep zeile) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, datei);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bild.Breite()),
               static_cast<png_uint_32>(bild.Hoehe()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kZlibStufe);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int y = 0; y < bild.Hoehe(); ++y) {
    const Farbe* quelle = bild.Daten() + static_cast<std::ptrdiff_t>(y) * bild.Breite();
    for (int x = 0; x < bild.Breite(); ++x) {
      zeile[3 * x] = static_cast<png_byte>(quelle[x] >> 16);
      zeile[3 * x + 1] = static_cast<png_byte>(quelle[x] >> 8);
      zeile[3 * x + 2] = static_cast<png_byte>(quelle[x]);
    }
    png_write_row(png, zeile);
  }
  png_write_end(png, info);
  return true;
}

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
  // A half-written file would pass for a chart: it goes when writing fails.
  const auto abbrechen = [&](const std::string& grund) {
    datei.reset();
    std::error_code ignoriert;
    std::filesystem::remove(pfad, ignoriert);
    fehler = name + grund + ".";
    return false;
  };
  std::string meldung;
  {
    const PngSchreiber schreiber(meldung);
    if (!schreiber.Png() || !schreiber.Info()) return abbrechen("libpng hat keinen Speicher");
    std::vector<png_byte> zeile(static_cast<std::size_t>(bild.Breite()) * 3);
    if (!SchreibeBild(schreiber.Png(), schreiber.Info(), datei.get(), bild, zeile.data()))
      return abbrechen(meldung.empty() ? Grund(errno) : "libpng meldet „" + meldung + "“");
  }
  // Buffered data reaches the disk only here, so a full disk shows up at closing.
  errno = 0;
  if (std::fflush(datei.get()) != 0 || std::fclose(datei.release()) != 0)
    return abbrechen(Grund(errno));
  return true;
}

}  // namespace velmora
