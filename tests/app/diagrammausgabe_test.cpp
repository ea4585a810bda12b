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
    modell.ObjektSetzen(4);  // Jupiter
    modell.MonatSetzen(3);
    modell.Starten(2001);
  }
};

// The window saves the current chart alone or any choice: the pages follow the choice, and only
// the visibility chart names the month.
TEST_F(AusgabeTest, PdfSeitenInDerGewaehltenFolge) {
  const Diagramm wahl[] = {Diagramm::Entfernung, Diagramm::Sichtbarkeit};
  const auto pdf = ordner / "wahl.pdf";
  ASSERT_TRUE(PdfSpeichern(modell, schriften, wahl, pdf));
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
