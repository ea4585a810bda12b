#include "charts/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class PngTest : public testing::Test {
 protected:
  // Writes `bild`, reads it back with libpng (which checks every CRC and the zlib checksum)
  // and compares every pixel; the file must be 8-bit RGB, not a palette image.
  void Rundreise(const Bitmap& bild) {
    const fs::path pfad = ordner_ / "bild.png";
    const auto geschrieben = SchreibePng(bild, pfad);
    ASSERT_TRUE(geschrieben) << geschrieben.Meldung();

    // The header chunk: width and height big-endian, then bit depth and colour type (2 = RGB).
    std::ifstream datei(pfad, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(datei)), {});
    ASSERT_GT(b.size(), 33u);
    EXPECT_EQ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19], bild.Breite());
    EXPECT_EQ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23], bild.Hoehe());
    EXPECT_EQ(b[24], 8);
    EXPECT_EQ(b[25], PNG_COLOR_TYPE_RGB);

    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&info, pfad.c_str())) << info.message;
    EXPECT_EQ(info.format & PNG_FORMAT_FLAG_COLORMAP, 0u);
    info.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(info));
    ASSERT_TRUE(png_image_finish_read(&info, nullptr, rgb.data(), 0, nullptr)) << info.message;
    for (int y = 0; y < bild.Hoehe(); ++y)
      for (int x = 0; x < bild.Breite(); ++x) {
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.Breite()) +
                                   static_cast<std::size_t>(x));
        ASSERT_EQ(Rgb(rgb[i], rgb[i + 1], rgb[i + 2]), bild.Pixel(x, y)) << x << "," << y;
      }
  }

  const test::TempVerzeichnis ordner_;
};

Bitmap Gefuellt(int breite, int hoehe, const std::function<Farbe(int, int)>& farbe) {
  Bitmap bild(breite, hoehe);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) bild.Pixel(x, y) = farbe(x, y);
  return bild;
}

TEST_F(PngTest, RundreiseAchtBitRgb) {
  Rundreise(Gefuellt(832, 507, [](int x, int y) { return Rgb(x, y, x ^ y); }));
}

// A chart of few colours is an 8-bit RGB file like any other and reads back exactly.
TEST_F(PngTest, WenigeFarbenBleibenRgb) {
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
// two neighbouring pixels alike); and bitmaps of one row or one column.
TEST_F(PngTest, ScharfeFarbwechselPixelgenau) {
  const auto streifen = [](int x, int y) -> Farbe {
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
  Rundreise(Bitmap(832, 507));  // all white
}

// The messages name the file and the reason; what cannot be written is left as it was.
// Links, FIFOs and the other targets that are never written: tests/platform.
TEST_F(PngTest, FehlerSindDeutscheMeldungen) {
  fs::create_directories(ordner_ / "ordner.png");
  const struct {
    fs::path pfad;
    std::string grund;
  } faelle[] = {{ordner_ / "fehlt" / "sichtbarkeit.png", "der Ordner fehlt"},
                {ordner_ / "ordner.png", "dort liegt ein Ordner"}};
  for (const auto& f : faelle) {
    const auto geschrieben = SchreibePng(Bitmap(4, 3), f.pfad);
    ASSERT_FALSE(geschrieben);
    EXPECT_EQ(geschrieben.Meldung(),
              "Die PNG-Datei „" + f.pfad.string() + "“ kann nicht geschrieben werden: " + f.grund + ".");
  }
  EXPECT_FALSE(fs::exists(faelle[0].pfad));
  EXPECT_TRUE(fs::is_directory(faelle[1].pfad));
}

// An older chart gives way to the new one, which keeps its mode; nothing else is left behind.
TEST_F(PngTest, AlteDateiWirdErsetzt) {
  const fs::path alt = ordner_ / "alt.png";
  std::ofstream(alt) << std::string(100000, 'x');
  fs::permissions(alt, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(SchreibePng(Bitmap(4, 3), alt));
  EXPECT_LT(fs::file_size(alt), 1000u);
  EXPECT_EQ(fs::status(alt).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_.Pfad()), {}), 1);
}

}  // namespace
}  // namespace velmora
