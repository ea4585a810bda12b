#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "charts/leinwand.h"
#include "charts/schrift.h"
#include "tests/support/test_schrift.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TestSchrift;

TEST(Text, ZelleInPinselfarbeSoBreitWieDerText) {
  const Schrift& s = TestSchrift();
  ASSERT_EQ(s.Zeilenhoehe(), 14);  // DejaVu Sans at 11 px: hinted ascender 11 + descender 3
  EXPECT_EQ(s.TextBreite("0"), 7);
  EXPECT_EQ(s.TextBreite("18:00"), 4 * s.TextBreite("0") + s.TextBreite(":"));
  EXPECT_EQ(s.TextBreite(""), 0);

  constexpr Farbe kPinsel = Rgb(0, 0, 255);
  Bitmap b(120, 30);
  Leinwand c(b, s);
  c.TextOut(10, 8, "Mär 18:00 gÿ", {kSchwarz, kPinsel});
  const int breite = c.TextWidth("Mär 18:00 gÿ");
  EXPECT_GT(breite, 50);
  for (int y = 0; y < b.Hoehe(); ++y)
    for (int x = 0; x < b.Breite(); ++x) {
      const bool innen = x >= 10 && x < 10 + breite && y >= 8 && y < 8 + 14;
      ASSERT_EQ(b.Pixel(x, y) != kWeiss, innen) << x << "," << y;
    }
  EXPECT_EQ(b.Pixel(10, 8), kPinsel);                 // the cell's corners show the brush
  EXPECT_EQ(b.Pixel(10 + breite - 1, 8 + 13), kPinsel);
}

TEST(Text, GlyphenInDerFarbeUeberblendetOhneZelleBeiKlaremPinsel) {
  Bitmap b(60, 20);
  Leinwand c(b, TestSchrift());
  c.TextOut(3, 2, "Mond 5°", {Rgb(255, 0, 0), std::nullopt});
  int voll = 0, teils = 0;
  for (int y = 0; y < b.Hoehe(); ++y)
    for (int x = 0; x < b.Breite(); ++x) {
      const Farbe p = b.Pixel(x, y);
      if (p == kWeiss) continue;
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      ASSERT_EQ(r, 255) << x << "," << y;  // red over white: only green and blue fade
      ASSERT_EQ(g, bl) << x << "," << y;
      (g == 0 ? voll : teils)++;
    }
  EXPECT_GT(voll, 10);
  EXPECT_GT(teils, 10);  // grey-scale anti-aliasing
}

// A label drawn with a solid brush comes from a cell drawn once; drawn again, in other colours,
// over other pixels or cut at the edge, it must show what the cell and its glyphs give when
// drawn in place (a filled cell, then the glyphs with a clear brush).
TEST(Text, WiederholteBeschriftungWieFrischGezeichnet) {
  const Schrift& s = TestSchrift();
  struct Farben {
    Farbe pinsel, schrift;
  };
  const Farben farben[] = {
      {kWeiss, kSchwarz}, {kWeiss, Rgb(255, 0, 0)}, {Rgb(0, 0, 255), Rgb(255, 0, 0)}, {kWeiss, kSchwarz}};
  const int orte[][2] = {{5, 3}, {40, 9}, {-4, 2}, {100, 20}};
  for (const char* text : {"Jan", "jäh", "15:00", "Mär 18:00 gÿ", "j"}) {
    Bitmap mitZelle(110, 30), frisch(110, 30);
    Leinwand c(mitZelle, s), f(frisch, s);
    for (const Farben& farbe : farben)
      for (const auto& [x, y] : orte) {
        SCOPED_TRACE(std::string(text) + " bei " + std::to_string(x) + "," + std::to_string(y));
        // Something below the cell, so a missed or extra pixel shows.
        for (Bitmap* b : {&mitZelle, &frisch})
          for (int i = 0; i < b->Breite(); i += 3) b->Pixel(i, (i / 3) % b->Hoehe()) = Rgb(0, 200, 0);
        c.TextOut(x, y, text, {farbe.schrift, farbe.pinsel});
        f.FillRect(x, y, x + f.TextWidth(text), y + s.Zeilenhoehe(), farbe.pinsel);
        f.TextOut(x, y, text, {farbe.schrift, std::nullopt});
        for (int py = 0; py < mitZelle.Hoehe(); ++py)
          for (int px = 0; px < mitZelle.Breite(); ++px)
            ASSERT_EQ(mitZelle.Pixel(px, py), frisch.Pixel(px, py)) << px << "," << py;
      }
  }
}

TEST(Text, UnbekannteUndKaputteZeichenAlsFragezeichen) {
  const Schrift& s = TestSchrift();
  const int frage = s.TextBreite("?");
  EXPECT_EQ(s.TextBreite("\xE4"), frage);           // a Windows-1252 byte, not UTF-8
  EXPECT_EQ(s.TextBreite("\xE2\x82"), 2 * frage);    // a truncated sequence, byte by byte
  EXPECT_EQ(s.TextBreite("中"), frage);
  EXPECT_EQ(s.TextBreite("\x01"), frage);
  // Umlauts, quotes and dashes of German labels have glyphs of their own.
  for (char32_t z : {U'ä', U'Ö', U'ß', U'°', U'„', U'“', U'–', U'…', U'€'})
    EXPECT_NE(s.GlypheVon(z).deckung, s.GlypheVon(U'?').deckung) << static_cast<unsigned>(z);
  EXPECT_EQ(s.TextBreite("Mär"), s.TextBreite("M") + s.TextBreite("ä") + s.TextBreite("r"));
}

TEST(Text, JedeGlypheLiegtInIhrerZelle) {
  const Schrift& s = TestSchrift();
  for (char32_t z = 0x20; z < 0x100; ++z) {
    const auto& g = s.GlypheVon(z);
    EXPECT_GE(g.oben, 0) << static_cast<unsigned>(z);
    EXPECT_LE(g.oben + g.hoehe, s.Zeilenhoehe()) << static_cast<unsigned>(z);
  }
}

// Every glyph of U+0000 … U+21FF of `s` is the test font's, to the coverage byte.
void GlyphenWieTestschrift(const Schrift& s) {
  for (char32_t z = 0; z < 0x2200; ++z) {
    const auto& a = s.GlypheVon(z);
    const auto& b = TestSchrift().GlypheVon(z);
    ASSERT_EQ(std::tie(a.links, a.oben, a.breite, a.hoehe, a.vorschub, a.deckung),
              std::tie(b.links, b.oben, b.breite, b.hoehe, b.vorschub, b.deckung))
        << static_cast<unsigned>(z);
  }
}

// The known file and fontconfig's answer give the same glyphs; another font at the known place
// sends the search to fontconfig as a missing file does.
TEST(Text, FontconfigFindetDieselbeSchrift) {
  for (const char* bekannt : {"/gibt/es/nicht.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"}) {
    SCOPED_TRACE(bekannt);
    const auto s = Schrift::Laden(bekannt);
    ASSERT_TRUE(s) << s.Meldung();
    EXPECT_EQ(s->Zeilenhoehe(), TestSchrift().Zeilenhoehe());
    GlyphenWieTestschrift(*s);
  }
}

// Glyphs are rasterised when first asked for: asked in opposite orders from two threads at
// once, a fresh font gives every glyph as a font asked in order does (hinting keeps no state
// from one glyph to the next, and the face serves one thread at a time).
TEST(Text, GlyphenInJederReihenfolgeUndAusZweiThreads) {
  const auto s = Schrift::Laden();
  ASSERT_TRUE(s) << s.Meldung();
  const auto fragen = [&](bool rueckwaerts) {
    for (char32_t i = 0; i < 0x2200; ++i) s->GlypheVon(rueckwaerts ? 0x2200 - 1 - i : i);
  };
  std::thread vorwaerts(fragen, false);
  fragen(true);
  vorwaerts.join();
  GlyphenWieTestschrift(*s);
}

// fontconfig offers its best match for any name; a stand-in must not pass for DejaVu Sans.
TEST(Text, FehlendeSchriftIstEinDeutscherFehler) {
  namespace fs = std::filesystem;
  const fs::path serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
  const test::TempVerzeichnis ordner;
  fs::create_directories(ordner / "fonts");
  if (fs::exists(serif)) fs::copy_file(serif, ordner / "fonts" / "DejaVuSerif.ttf");
  const fs::path konfig = ordner / "fonts.conf";
  std::ofstream(konfig) << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" << (ordner / "fonts").string()
                        << "</dir>\n<cachedir>" << (ordner / "cache").string() << "</cachedir>\n</fontconfig>\n";
  const char* vorher = std::getenv("FONTCONFIG_FILE");
  const std::optional<std::string> alt = vorher ? std::optional<std::string>(vorher) : std::nullopt;
  ::setenv("FONTCONFIG_FILE", konfig.c_str(), 1);
  for (const fs::path& bekannt : {ordner / "fehlt.ttf", serif}) {
    const auto schrift = Schrift::Laden(bekannt);
    ASSERT_FALSE(schrift) << bekannt;
    EXPECT_EQ(schrift.Meldung(),
              "Die Schrift „DejaVu Sans“ wurde nicht gefunden. Bitte das Debian-Paket "
              "fonts-dejavu-core installieren.");
  }
  alt ? ::setenv("FONTCONFIG_FILE", alt->c_str(), 1) : ::unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace velmora
