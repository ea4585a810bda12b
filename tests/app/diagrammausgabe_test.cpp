// The charts written as files: which charts, in which order, at which size.
#include "app/diagrammausgabe.h"

#include <gtest/gtest.h>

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

// Whether the picture in a PPM file (binary, 8 bits, as poppler's pdfimages writes it) is `bild`
// pixel for pixel; says where not.
::testing::AssertionResult PpmGleich(const std::filesystem::path& ppm, const Bitmap& bild) {
  const std::string inhalt = test::Inhalt(ppm);
  const std::string kopf = "P6\n" + std::to_string(bild.Breite()) + " " +
                           std::to_string(bild.Hoehe()) + "\n255\n";
  if (inhalt.compare(0, kopf.size(), kopf) != 0 ||
      inhalt.size() != kopf.size() + 3u * bild.Breite() * bild.Hoehe())
    return ::testing::AssertionFailure() << ppm << ": Kopf oder Länge falsch";
  const auto* rgb = reinterpret_cast<const unsigned char*>(inhalt.data() + kopf.size());
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x, rgb += 3)
      if (Rgb(rgb[0], rgb[1], rgb[2]) != bild.Pixel(x, y))
        return ::testing::AssertionFailure() << ppm << ": Pixel " << x << "," << y;
  return ::testing::AssertionSuccess();
}

// The window saves the current chart alone or any choice: the pages follow the choice, and only
// the visibility chart names the month. Each page's image, as poppler takes it out of the
// document, is the chart at scale 4 pixel for pixel, although the pages are drawn one after the
// other into one bitmap.
TEST_F(AusgabeTest, PdfSeitenInDerGewaehltenFolge) {
  const Diagramm wahl[] = {Diagramm::Entfernung, Diagramm::Sichtbarkeit};
  const auto pdf = ordner / "wahl.pdf";
  ASSERT_TRUE(PdfSpeichern(modell, schriften, wahl, pdf));
  ASSERT_EQ(test::ShellAusfuehren("pdfimages " + pdf.string() + " " + (ordner / "bild").string())
                .ende.status,
            0);
  const auto schrift = schriften.Fuer(kPdfMassstab);
  ASSERT_TRUE(schrift);
  const auto vorlage = modell.Gezeichnet(**schrift, kPdfMassstab);
  EXPECT_TRUE(PpmGleich(ordner / "bild-000.ppm", vorlage->Bild(Diagramm::Entfernung)));
  EXPECT_TRUE(PpmGleich(ordner / "bild-001.ppm", vorlage->Bild(Diagramm::Sichtbarkeit)));
  EXPECT_FALSE(std::filesystem::exists(ordner / "bild-002.ppm"));
  const test::Ausgabe text = test::ShellAusfuehren("pdftotext -layout " + pdf.string() + " -");
  ASSERT_EQ(text.ende.status, 0);
  const auto entfernung = text.text.find("Entfernung – Jupiter – 2001 – Berlin");
  const auto sichtbarkeit = text.text.find("Sichtbarkeit – Jupiter – März 2001 – Berlin");
  ASSERT_NE(entfernung, std::string::npos) << text.text;
  ASSERT_NE(sichtbarkeit, std::string::npos) << text.text;
  EXPECT_LT(entfernung, text.text.find('\f'));
  EXPECT_GT(sichtbarkeit, text.text.find('\f'));
  EXPECT_NE(test::ShellAusfuehren("pdfinfo " + pdf.string()).text.find("Pages:           2\n"),
            std::string::npos);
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
