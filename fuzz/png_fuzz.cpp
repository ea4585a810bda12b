// fuzz_png: bitmaps made from the fuzzed bytes go through our PNG encoder and come back through
// zlib's inflate and a PNG unfilter of our own here; every pixel must be equal. The first bytes
// choose the size and how the rest paints the image (noise, runs, gradients, rows repeated), so
// the fuzzer reaches both code tables, long and short runs and the costliest images.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "png/png.h"

namespace {

// The fuzzed bytes, read one after the other; zeros once they are used up.
class Quelle {
 public:
  Quelle(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}
  std::uint8_t Byte() {
    if (rest_ == 0) return 0;
    --rest_;
    return *daten_++;
  }
  std::uint32_t Farbe() { return 0xFF000000u | Byte() << 16 | Byte() << 8 | Byte(); }

 private:
  const std::uint8_t* daten_;
  std::size_t rest_;
};

std::vector<std::uint32_t> Bild(Quelle& q, int breite, int hoehe) {
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
  std::uint32_t farbe = q.Farbe();
  std::size_t i = 0;
  while (i < pixel.size()) {
    const std::uint8_t art = q.Byte();
    const std::size_t laenge = std::min<std::size_t>(pixel.size() - i, 1 + q.Byte() * (art >> 4 | 1));
    switch (art & 3) {
      case 0:  // a run of one colour
        farbe = q.Farbe();
        for (std::size_t n = 0; n < laenge; ++n) pixel[i++] = farbe;
        break;
      case 1: {  // a gradient: each pixel changed by the same step
        const std::uint32_t schritt = q.Farbe();
        for (std::size_t n = 0; n < laenge; ++n) pixel[i++] = farbe += schritt;
        break;
      }
      case 2:  // noise
        for (std::size_t n = 0; n < laenge; ++n) pixel[i++] = q.Farbe() ^ static_cast<std::uint32_t>(n * 0x9E3779B9u);
        break;
      default:  // the row above again, from here on
        for (std::size_t n = 0; n < laenge; ++n, ++i)
          pixel[i] = i >= static_cast<std::size_t>(breite) ? pixel[i - static_cast<std::size_t>(breite)] : farbe;
    }
  }
  return pixel;
}

std::uint32_t Big32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

void Pruefe(bool gut) {
  if (!gut) std::abort();
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Decodes the file by hand (one IHDR, IDAT chunks, IEND) and compares it with `pixel`.
void Vergleiche(const velmora::PngBytes& png, const std::vector<std::uint32_t>& pixel, int breite, int hoehe) {
  const std::uint8_t* p = png.daten.get();
  const std::uint8_t* ende = p + png.laenge;
  Pruefe(png.laenge > 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0);
  p += 8;
  std::vector<std::uint8_t> idat;
  bool kopf = false, schluss = false;
  while (p < ende) {
    Pruefe(ende - p >= 12);
    const std::uint32_t laenge = Big32(p);
    Pruefe(static_cast<std::size_t>(ende - p) >= 12 + std::size_t{laenge});
    Pruefe(crc32(0, p + 4, laenge + 4) == Big32(p + 8 + laenge));
    const std::uint8_t* daten = p + 8;
    if (std::memcmp(p + 4, "IHDR", 4) == 0) {
      Pruefe(laenge == 13 && Big32(daten) == static_cast<std::uint32_t>(breite) &&
             Big32(daten + 4) == static_cast<std::uint32_t>(hoehe) && daten[8] == 8 && daten[9] == 2 &&
             daten[10] == 0 && daten[11] == 0 && daten[12] == 0);
      kopf = true;
    } else if (std::memcmp(p + 4, "IDAT", 4) == 0) {
      idat.insert(idat.end(), daten, daten + laenge);
    } else {
      Pruefe(std::memcmp(p + 4, "IEND", 4) == 0 && laenge == 0);
      schluss = true;
    }
    p += 12 + laenge;
  }
  Pruefe(kopf && schluss);

  const std::size_t zeile = 1 + 3 * static_cast<std::size_t>(breite);
  std::vector<std::uint8_t> roh(zeile * static_cast<std::size_t>(hoehe) + 1);  // one more: nothing extra
  uLongf roheLaenge = roh.size();
  Pruefe(uncompress(roh.data(), &roheLaenge, idat.data(), idat.size()) == Z_OK);
  Pruefe(roheLaenge == roh.size() - 1);

  std::vector<std::uint8_t> oben(zeile, 0), jetzt(zeile, 0);
  for (int y = 0; y < hoehe; ++y) {
    const std::uint8_t* z = roh.data() + static_cast<std::size_t>(y) * zeile;
    const std::uint8_t filter = z[0];
    Pruefe(filter <= 4);
    for (std::size_t i = 1; i < zeile; ++i) {
      const int a = i > 3 ? jetzt[i - 3] : 0, b = oben[i], c = i > 3 ? oben[i - 3] : 0;
      const int vorhersage = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
      jetzt[i] = static_cast<std::uint8_t>(z[i] + vorhersage);
    }
    for (int x = 0; x < breite; ++x) {
      const std::uint8_t* rgb = jetzt.data() + 1 + 3 * x;
      const std::uint32_t erwartet = pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + x];
      Pruefe((erwartet & 0xFFFFFF) == (static_cast<std::uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2]));
    }
    std::swap(oben, jetzt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Quelle q(daten, groesse);
  const int breite = 1 + (q.Byte() << 8 | q.Byte()) % 1024;
  // Rows as wide as a chart's and wider (runs longer than a match), but few of them: what one
  // row can hold the next can too, and small images keep the runs fast.
  const int hoehe = 1 + (q.Byte() << 8 | q.Byte()) % 64;
  const std::vector<std::uint32_t> pixel = Bild(q, breite, hoehe);
  Vergleiche(velmora::PngKodieren(pixel.data(), breite, hoehe), pixel, breite, hoehe);
  return 0;
}
