// The charts written as files: which charts, in which order, at which size.
#include "app/diagrammausgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "charts/png.h"
#include "platform/testhilfe.h"
#include "sky/objekte.h"
#include "tests/support/test_schrift.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

struct Still : Oberflaeche {
  std::string meldungen;
  void Status(std::string_view) override {}
  void Meldung(std::string_view t, bool) override { (meldungen += t) += '\n'; }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

struct AusgabeTest : ::testing::Test {
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), VELMORA_FIXTURES};
  Schriftgroessen schriften{test::TestSchrift()};
  test::TempVerzeichnis ordner;
  void SetUp() override {
    modell.ObjektSetzen(Objekt::Jupiter);
    modell.MonatSetzen(3);
    modell.Starten(2001);
  }
};

// The window saves the current chart alone or any choice: the pages follow the choice, and only
// the visibility chart names the month. The pages are vector drawings: their labels are text
// that pdftotext finds, and no picture is embedded.
TEST_F(AusgabeTest, PdfSeitenInDerGewaehltenFolge) {
  const Diagramm wahl[] = {Diagramm::Entfernung, Diagramm::Sichtbarkeit};
  const auto pdf = ordner / "wahl.pdf";
  ASSERT_TRUE(PdfSpeichern(modell, wahl, pdf));
  const test::Ausgabe bilder = test::ShellAusfuehren("pdfimages -list " + pdf.string());
  ASSERT_EQ(bilder.ende.status, 0);
  // The list's two header lines and nothing else.
  EXPECT_EQ(std::count(bilder.text.begin(), bilder.text.end(), '\n'), 2) << bilder.text;
  const test::Ausgabe text = test::ShellAusfuehren("pdftotext -layout " + pdf.string() + " -");
  ASSERT_EQ(text.ende.status, 0);
  const auto entfernung = text.text.find("Entfernung – Jupiter – 2001 – Berlin");
  const auto sichtbarkeit = text.text.find("Sichtbarkeit – Jupiter – März 2001 – Berlin");
  ASSERT_NE(entfernung, std::string::npos) << text.text;
  ASSERT_NE(sichtbarkeit, std::string::npos) << text.text;
  const auto seitenwechsel = text.text.find('\f');
  EXPECT_LT(entfernung, seitenwechsel);
  EXPECT_GT(sichtbarkeit, seitenwechsel);
  // Axis labels of both charts: the distance in AU and the hours of the night.
  EXPECT_LT(text.text.find("AU"), seitenwechsel) << text.text;
  EXPECT_NE(text.text.find("00:00", seitenwechsel), std::string::npos) << text.text;
  const std::string info = test::ShellAusfuehren("pdfinfo " + pdf.string()).text;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(ui.meldungen, "");
}

// The SVG documents are well-formed XML holding the chart as paths, without a picture in it.
TEST_F(AusgabeTest, SvgJeDiagrammEinDokument) {
  ASSERT_TRUE(SvgSpeichern(modell, kAlleDiagramme, ordner.Pfad()));
  for (const Diagramm d : kAlleDiagramme) {
    const auto svg = ordner / SvgName(d);
    const test::Ausgabe geprueft = test::ShellAusfuehren("xmllint --noout " + svg.string());
    EXPECT_EQ(geprueft.ende.status, 0) << svg << geprueft.text;
    const std::string inhalt = test::Inhalt(svg);
    EXPECT_NE(inhalt.find("width=\"832pt\" height=\"507pt\""), std::string::npos) << svg;
    EXPECT_NE(inhalt.find("<path"), std::string::npos) << svg;
    EXPECT_EQ(inhalt.find("<image"), std::string::npos) << svg;
  }
  EXPECT_EQ(SvgName(Diagramm::Beleuchtet), "beleuchtet.svg");
}

// Whether a pixel carries ink: a clear step away from white (anti-aliased edges fade out).
bool Farbig(Farbe f) {
  const auto kanal = [&](int s) { return static_cast<int>((f >> s) & 0xFF); };
  return std::min({kanal(16), kanal(8), kanal(0)}) < 255 - 48;
}

// Whether two colours are alike: no channel further apart than an anti-aliased edge takes it.
bool Aehnlich(Farbe f, Farbe g) {
  for (const int s : {16, 8, 0})
    if (std::abs(static_cast<int>((f >> s) & 0xFF) - static_cast<int>((g >> s) & 0xFF)) > 64) return false;
  return true;
}

// How well the inked pixels of `a` are matched in `b`: those with a pixel of like colour (or, with
// `farbe` false, any inked pixel) in `b` within one pixel's distance, as a share of all, and the
// least share in any block of 24 × 24 pixels holding 40 inked pixels or more, so that a small
// layer left out (a phase symbol, a label) shows as much as a large one.
struct Deckung {
  double Ganz = 1;
  double Block = 1;
};
Deckung Gedeckt(const Bitmap& a, const Bitmap& b, bool farbe) {
  constexpr int kBlock = 24;
  const int spalten = (a.Breite() + kBlock - 1) / kBlock, zeilen = (a.Hoehe() + kBlock - 1) / kBlock;
  std::vector<long> farbig(static_cast<std::size_t>(spalten * zeilen)), gedeckt(farbig.size());
  for (int y = 0; y < a.Hoehe(); ++y)
    for (int x = 0; x < a.Breite(); ++x) {
      if (!Farbig(a.Pixel(x, y))) continue;
      bool nah = false;
      for (int v = std::max(0, y - 1); v <= std::min(b.Hoehe() - 1, y + 1) && !nah; ++v)
        for (int u = std::max(0, x - 1); u <= std::min(b.Breite() - 1, x + 1) && !nah; ++u)
          nah = farbe ? Aehnlich(a.Pixel(x, y), b.Pixel(u, v)) : Farbig(b.Pixel(u, v));
      const auto k = static_cast<std::size_t>(y / kBlock * spalten + x / kBlock);
      ++farbig[k];
      gedeckt[k] += nah;
    }
  Deckung d;
  long alle = 0, alleGedeckt = 0;
  for (std::size_t k = 0; k < farbig.size(); ++k) {
    alle += farbig[k];
    alleGedeckt += gedeckt[k];
    if (farbig[k] >= 40) d.Block = std::min(d.Block, static_cast<double>(gedeckt[k]) / static_cast<double>(farbig[k]));
  }
  if (alle > 0) d.Ganz = static_cast<double>(alleGedeckt) / static_cast<double>(alle);
  return d;
}

// The vector back end draws every layer where the raster one does: each chart drawn by both at
// 832 × 507 agrees within a pixel on nearly all of its inked pixels, both ways round, so a layer
// left out or misplaced in one of them fails. Jupiter in March 2026 (areas, the Moon's shade,
// moon events, Red Spot rings, phases, event marks) and the Moon's. Of the raster chart's inked
// pixels 99.3–99.9 % find their colour in the vector chart within a pixel (the rest: glyph edges
// of the hinted and the outline font); in every block at least 96 % find ink there, and the other
// way round at least 97 % (a vector chart without its phase symbols falls to 34 %).
TEST(VektorTest, VektorWieRaster) {
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), VELMORA_EXAMPLES};
  modell.ObjektSetzen(Objekt::Jupiter);
  modell.MonatSetzen(3);
  modell.Starten(2026);
  for (const Objekt objekt : {Objekt::Jupiter, Objekt::Erdmond}) {
    modell.ObjektWaehlen(objekt);
    for (const Diagramm d : kAlleDiagramme) {
      const Bitmap vektor = VektorBild(BildBreite, BildHoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
      const Bitmap& raster = modell.Bitmap(d);
      const std::string name = std::string(Name(objekt)) + " " + DiagrammName(d);
      EXPECT_GE(Gedeckt(raster, vektor, true).Ganz, 0.99) << name;
      EXPECT_GE(Gedeckt(raster, vektor, false).Block, 0.9) << name;
      EXPECT_GE(Gedeckt(vektor, raster, false).Block, 0.9) << name;
    }
  }
  EXPECT_EQ(ui.meldungen, "");
}

// Only the chosen charts are written; at scale 1 they are the model's own charts byte for byte.
TEST_F(AusgabeTest, PngNurDieGewaehltenBilder) {
  const Diagramm wahl[] = {Diagramm::Elongation};
  ASSERT_TRUE(PngSpeichern(modell, schriften, 1, wahl, ordner.Pfad()));
  const auto vergleich = ordner / "vergleich.png";
  ASSERT_TRUE(SchreibePng(modell.Bitmap(Diagramm::Elongation), vergleich));
  EXPECT_EQ(test::Inhalt(ordner / "elongation.png"), test::Inhalt(vergleich));
  EXPECT_FALSE(std::filesystem::exists(ordner / "sichtbarkeit.png"));

  const auto fehlt = PngSpeichern(modell, schriften, 2, wahl, ordner / "fehlt");
  ASSERT_FALSE(fehlt);
  EXPECT_NE(fehlt.Meldung().find("Die PNG-Datei „" + (ordner / "fehlt" / "elongation.png").string()),
            std::string::npos)
      << fehlt.Meldung();
}

}  // namespace
}  // namespace velmora
