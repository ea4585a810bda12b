// Chart files written as PNG: the file holds the encoder's bytes of the bitmap (the encoder
// itself: tests/png), replaces an older chart safely, and says in German why it cannot be written.
#include "charts/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class PngTest : public testing::Test {
 protected:
  const test::TempVerzeichnis ordner_;
};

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
  Bitmap bild(4, 3);
  bild.Pixel(1, 2) = Rgb(10, 20, 30);
  ASSERT_TRUE(SchreibePng(bild, alt));
  const PngBytes erwartet = PngDatei(bild);
  EXPECT_EQ(test::Inhalt(alt), std::string(erwartet.Bytes().begin(), erwartet.Bytes().end()));
  EXPECT_EQ(fs::status(alt).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_.Pfad()), {}), 1);
}

}  // namespace
}  // namespace velmora
