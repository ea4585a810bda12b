#include "charts/png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class PngTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(ordner_); }
  void TearDown() override { fs::remove_all(ordner_); }
  const fs::path ordner_ = fs::temp_directory_path() / ("velmora-png-" + std::to_string(::getpid()));
};

TEST_F(PngTest, RundreiseAchtBitRgb) {
  Bitmap bild(832, 507);
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x) bild.Pixel(x, y) = Rgb(x, y, x ^ y);
  const fs::path pfad = ordner_ / "leuchtkraft.png";
  std::string fehler;
  ASSERT_TRUE(SchreibePng(bild, pfad, fehler)) << fehler;

  // The header chunk: width and height big-endian, then bit depth and colour type (2 = RGB).
  std::ifstream datei(pfad, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(datei)), {});
  ASSERT_GT(b.size(), 33u);
  EXPECT_EQ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19], 832);
  EXPECT_EQ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23], 507);
  EXPECT_EQ(b[24], 8);
  EXPECT_EQ(b[25], PNG_COLOR_TYPE_RGB);

  png_image bildinfo{};
  bildinfo.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&bildinfo, pfad.c_str())) << bildinfo.message;
  bildinfo.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(bildinfo));
  ASSERT_TRUE(png_image_finish_read(&bildinfo, nullptr, rgb.data(), 0, nullptr)) << bildinfo.message;
  for (int y = 0; y < 507; ++y)
    for (int x = 0; x < 832; ++x) {
      const std::size_t i = 3 * (static_cast<std::size_t>(y) * 832 + static_cast<std::size_t>(x));
      ASSERT_EQ(Rgb(rgb[i], rgb[i + 1], rgb[i + 2]), bild.Pixel(x, y)) << x << "," << y;
    }
}

// A chart of few colours is an 8-bit RGB file like any other and reads back exactly.
TEST_F(PngTest, WenigeFarbenBleibenRgb) {
  for (const int farben : {1, 256, 257}) {
    SCOPED_TRACE(farben);
    Bitmap bild(832, 507);
    for (int y = 0; y < bild.Hoehe(); ++y)
      for (int x = 0; x < bild.Breite(); ++x) {
        const int i = (x / 3 + y * 7) % farben;
        bild.Pixel(x, y) = Rgb(i & 0xFF, i >> 8, 200);
      }
    const fs::path pfad = ordner_ / "bild.png";
    std::string fehler;
    ASSERT_TRUE(SchreibePng(bild, pfad, fehler)) << fehler;

    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&info, pfad.c_str())) << info.message;
    EXPECT_EQ(info.format & PNG_FORMAT_FLAG_COLORMAP, 0u);
    EXPECT_EQ(info.format & PNG_FORMAT_FLAG_COLOR, static_cast<png_uint_32>(PNG_FORMAT_FLAG_COLOR));
    info.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(info));
    ASSERT_TRUE(png_image_finish_read(&info, nullptr, rgb.data(), 0, nullptr)) << info.message;
    for (int y = 0; y < 507; ++y)
      for (int x = 0; x < 832; ++x) {
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * 832 + static_cast<std::size_t>(x));
        ASSERT_EQ(Rgb(rgb[i], rgb[i + 1], rgb[i + 2]), bild.Pixel(x, y)) << x << "," << y;
      }
  }
}

TEST_F(PngTest, FehlenderOrdnerIstEineDeutscheMeldung) {
  const fs::path pfad = ordner_ / "fehlt" / "sichtbarkeit.png";
  std::string fehler;
  EXPECT_FALSE(SchreibePng(Bitmap(4, 3), pfad, fehler));
  EXPECT_EQ(fehler, "Die PNG-Datei „" + pfad.string() + "“ kann nicht geschrieben werden: der Ordner fehlt.");
  EXPECT_FALSE(fs::exists(pfad));
}

}  // namespace
}  // namespace velmora
