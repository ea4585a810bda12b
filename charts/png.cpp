#include "charts/png.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

namespace {

// Charts are large areas of few colours. The fastest zlib level keeps the files small at a
// fraction of the default level's time. The Up filter helps it on RGB rows, most of which repeat
// the row above; palette rows, long runs of one index, need no filter and only run-length
// matching.
constexpr int kZlibStufe = 1;

// The colours of a bitmap in order of appearance, when there are at most 256. Most charts have
// fewer (only anti-aliased labels and the Moon's shades add more), and one byte per pixel
// instead of three leaves zlib a third of the work.
class Palette {
 public:
  // False when the bitmap has more than 256 colours.
  bool Aufnehmen(const Bitmap& bild) {
    const Farbe* p = bild.Daten();
    const Farbe* ende = p + static_cast<std::ptrdiff_t>(bild.Breite()) * bild.Hoehe();
    for (Farbe vorige = ~*p; p != ende; vorige = *p++)
      if (*p != vorige && Index(*p) < 0) {
        if (farben_.size() == 256) return false;
        Eintragen(*p);
      }
    return true;
  }
  // The palette index of every pixel of row y.
  void Zeile(const Bitmap& bild, int y, png_bytep ziel) const {
    const Farbe* quelle = bild.Daten() + static_cast<std::ptrdiff_t>(y) * bild.Breite();
    Farbe vorige = ~quelle[0];
    png_byte index = 0;
    for (int x = 0; x < bild.Breite(); vorige = quelle[x++]) {
      if (quelle[x] != vorige) index = static_cast<png_byte>(Index(quelle[x]));
      ziel[x] = index;
    }
  }
  std::vector<png_color> Farben() const {
    std::vector<png_color> f;
    for (Farbe c : farben_)
      f.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    return f;
  }

 private:
  // Open addressing over 1024 slots: at most a quarter full, so a lookup ends after a step or two.
  static constexpr std::size_t kSlots = 1024;
  static std::size_t Streuung(Farbe c) { return (c * 2654435761u) >> 22; }
  int Index(Farbe c) const {
    for (std::size_t i = Streuung(c);; i = (i + 1) % kSlots) {
      if (slots_[i] < 0) return -1;
      if (farben_[static_cast<std::size_t>(slots_[i])] == c) return slots_[i];
    }
  }
  void Eintragen(Farbe c) {
    std::size_t i = Streuung(c);
    while (slots_[i] >= 0) i = (i + 1) % kSlots;
    slots_[i] = static_cast<int>(farben_.size());
    farben_.push_back(c);
  }

  std::vector<Farbe> farben_;
  std::array<int, kSlots> slots_ = Leer();
  static std::array<int, kSlots> Leer() {
    std::array<int, kSlots> a;
    a.fill(-1);
    return a;
  }
};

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

// The libpng calls proper, with the palette when the bitmap has one (else RGB). They may jump
// back to the setjmp here, so this function holds no object with a destructor; the caller owns
// the file, the structs, the palette and the row buffer.
bool SchreibeBild(png_structp png, png_infop info, std::FILE* datei, const Bitmap& bild,
                  const Palette* palette, const std::vector<png_color>& farben, png_bytep zeile) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, datei);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bild.Breite()),
               static_cast<png_uint_32>(bild.Hoehe()), 8,
               palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) png_set_PLTE(png, info, farben.data(), static_cast<int>(farben.size()));
  png_set_compression_level(png, kZlibStufe);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, palette ? PNG_FILTER_NONE : PNG_FILTER_UP);
  if (palette) png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < bild.Hoehe(); ++y) {
    if (palette) {
      palette->Zeile(bild, y, zeile);
    } else {
      const Farbe* quelle = bild.Daten() + static_cast<std::ptrdiff_t>(y) * bild.Breite();
      for (int x = 0; x < bild.Breite(); ++x) {
        zeile[3 * x] = static_cast<png_byte>(quelle[x] >> 16);
        zeile[3 * x + 1] = static_cast<png_byte>(quelle[x] >> 8);
        zeile[3 * x + 2] = static_cast<png_byte>(quelle[x]);
      }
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
    const auto palette = std::make_unique<Palette>();
    const bool mitPalette = bild.Breite() > 0 && bild.Hoehe() > 0 && palette->Aufnehmen(bild);
    const std::vector<png_color> farben = mitPalette ? palette->Farben() : std::vector<png_color>{};
    std::vector<png_byte> zeile(static_cast<std::size_t>(bild.Breite()) * 3);
    if (!SchreibeBild(schreiber.Png(), schreiber.Info(), datei.get(), bild,
                      mitPalette ? palette.get() : nullptr, farben, zeile.data()))
      return abbrechen(meldung.empty() ? Grund(errno) : "libpng meldet „" + meldung + "“");
  }
  // Buffered data reaches the disk only here, so a full disk shows up at closing.
  errno = 0;
  if (std::fflush(datei.get()) != 0 || std::fclose(datei.release()) != 0)
    return abbrechen(Grund(errno));
  return true;
}

}  // namespace velmora
