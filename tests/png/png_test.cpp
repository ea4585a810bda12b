// The encoder's files read back by libpng (which checks every CRC and the zlib checksum): 8-bit
// RGB, never a palette, every pixel as given.
#include "png/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {
namespace {

using Pixel = std::uint32_t;  // 0xXXRRGGBB

constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}

struct Bild {
  int breite = 0, hoehe = 0;
  std::vector<Pixel> pixel;
};

Bild Gefuellt(int breite, int hoehe, const std::function<Pixel(int, int)>& farbe) {
  Bild bild{breite, hoehe, {}};
  bild.pixel.reserve(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) bild.pixel.push_back(farbe(x, y));
  return bild;
}

// Encodes `bild`, checks the header chunk and decodes the file with libpng pixel by pixel.
void Rundreise(const Bild& bild) {
  const PngBytes png = PngKodieren(bild.pixel.data(), bild.breite, bild.hoehe);
  const auto b = png.Bytes();

  // The header chunk: width and height big-endian, then bit depth and colour type (2 = RGB).
  ASSERT_GT(b.size(), 33u);
  EXPECT_EQ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19], bild.breite);
  EXPECT_EQ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23], bild.hoehe);
  EXPECT_EQ(b[24], 8);
  EXPECT_EQ(b[25], PNG_COLOR_TYPE_RGB);

  png_image info{};
  info.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&info, b.data(), b.size())) << info.message;
  EXPECT_EQ(info.format & PNG_FORMAT_FLAG_COLORMAP, 0u);
  info.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(info));
  ASSERT_TRUE(png_image_finish_read(&info, nullptr, rgb.data(), 0, nullptr)) << info.message;
  for (int y = 0; y < bild.hoehe; ++y)
    for (int x = 0; x < bild.breite; ++x) {
      const std::size_t p = static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.breite) +
                            static_cast<std::size_t>(x);
      ASSERT_EQ(Rgb(rgb[3 * p], rgb[3 * p + 1], rgb[3 * p + 2]), bild.pixel[p] | 0xFF000000u) << x << "," << y;
    }
}

TEST(Png, RundreiseAchtBitRgb) {
  Rundreise(Gefuellt(832, 507, [](int x, int y) { return Rgb(x, y, x ^ y); }));
}

// A chart of few colours is an 8-bit RGB file like any other and reads back exactly.
TEST(Png, WenigeFarbenBleibenRgb) {
  for (const int farben : {1, 256, 257}) {
    SCOPED_TRACE(farben);
    Rundreise(Gefuellt(832, 507, [farben](int x, int y) {
      const int i = (x / 3 + y * 7) % farben;
      return Rgb(i & 0xFF, i >> 8, 200);
    }));
  }
}

// Sharp colour changes as charts have them: runs of one colour of every length from 1 to 300
// pixels (so every match length and the splitting of long runs occur), rows repeating the row
// above, single changed pixels, lines of one colour over differing ground, pixels whose change
// ends or starts with a zero byte; the image that costs most (every byte a nine-bit literal, no
// two neighbouring pixels alike); and images of one row or one column.
TEST(Png, ScharfeFarbwechselPixelgenau) {
  const auto streifen = [](int x, int y) -> Pixel {
    if (y % 9 == 4) return Rgb(255, 0, 0);                   // a line across everything
    if (y % 7 == 3 && x % 5 == 0) return Rgb(0, 0, x & 1);   // single pixels
    int lauf = 1 + (y * 37) % 300, anfang = 0, i = 0;        // runs of growing length
    while (anfang + lauf <= x) anfang += lauf++, ++i;
    const int stufe = y / 3;                                 // three equal rows
    return i % 2 ? Rgb(stufe, 255 - stufe, 0) : Rgb(0, i & 0x7F, stufe * 3);
  };
  Rundreise(Gefuellt(832, 507, streifen));
  Rundreise(Gefuellt(829, 40, [&](int x, int y) { return streifen(x, y + 100); }));
  Rundreise(Gefuellt(832, 30, [](int x, int y) {
    const int wert = (0x90 + 0x10 * (x & 1)) * (y + 1);  // each row this much above the last
    return Rgb(wert, wert, wert);
  }));
  Rundreise(Gefuellt(1, 1, [](int, int) { return Rgb(1, 2, 3); }));
  Rundreise(Gefuellt(700, 1, [&](int x, int) { return streifen(x, 0); }));
  Rundreise(Gefuellt(1, 300, [](int, int y) { return Rgb(y / 7, 0, y / 50); }));
  Rundreise(Gefuellt(832, 507, [](int, int) { return Rgb(255, 255, 255); }));  // all white
}

}  // namespace
}  // namespace velmora
