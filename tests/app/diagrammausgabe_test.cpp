// The charts written as files: which charts, in which order, at which size.
#include "app/diagrammausgabe.h"
#include "app/speicherauftrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "charts/png.h"
#include "platform/testhilfe.h"
#include "sky/objekte.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

struct AusgabeTest : ::testing::Test {
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), VELMORA_FIXTURES};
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
  EXPECT_EQ(ui.MeldungenText(), "");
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

// Only the chosen charts are written; at scale 1 they are the model's own charts byte for byte.
TEST_F(AusgabeTest, PngNurDieGewaehltenBilder) {
  const Diagramm wahl[] = {Diagramm::Elongation};
  ASSERT_TRUE(PngSpeichern(modell, 1, wahl, ordner.Pfad()));
  const auto vergleich = ordner / "vergleich.png";
  ASSERT_TRUE(SchreibePng(modell.Bitmap(Diagramm::Elongation), vergleich));
  EXPECT_EQ(test::Inhalt(ordner / "elongation.png"), test::Inhalt(vergleich));
  EXPECT_FALSE(std::filesystem::exists(ordner / "sichtbarkeit.png"));

  const auto fehlt = PngSpeichern(modell, 2, wahl, ordner / "fehlt");
  ASSERT_FALSE(fehlt);
  EXPECT_NE(fehlt.Meldung().find("Die PNG-Datei „" + (ordner / "fehlt" / "elongation.png").string()),
            std::string::npos)
      << fehlt.Meldung();
}

// A save order writes the charts in the format it names, the one shown or all seven, and says where
// they went in the words of the status line.
TEST_F(AusgabeTest, AuftragSchreibtWasErNennt) {
  const struct {
    Speicherauftrag auftrag;
    std::vector<std::string> dateien;
    std::string status;
  } faelle[] = {
      {{false, Speicherformat::Svg, 1, "svg"}, {"durchmesser.svg"}, "Das Bild ist in „svg“ gespeichert."},
      {{true, Speicherformat::Png, 1, "png"},
       {"beleuchtet.png", "beobachtungszeit.png", "durchmesser.png", "elongation.png", "entfernung.png",
        "leuchtkraft.png", "sichtbarkeit.png"},
       "Die sieben Bilder sind in „png“ gespeichert."},
      {{false, Speicherformat::Pdf, 1, "pdf/a.pdf"}, {"a.pdf"}, "„pdf/a.pdf“ ist gespeichert."},
  };
  for (const auto& f : faelle) {
    const auto ziel = ordner / f.auftrag.Ziel;
    std::filesystem::create_directories(f.auftrag.Format == Speicherformat::Pdf ? ziel.parent_path() : ziel);
    Speicherauftrag auftrag = f.auftrag;
    auftrag.Ziel = ziel;
    const auto gespeichert = AuftragSpeichern(modell, auftrag, Diagramm::Durchmesser);
    ASSERT_TRUE(gespeichert) << gespeichert.Meldung();
    std::string status = f.status;
    status.replace(status.find(f.auftrag.Ziel.string()), f.auftrag.Ziel.string().size(), ziel.string());
    EXPECT_EQ(*gespeichert, status);
    std::vector<std::string> gefunden;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner / *f.auftrag.Ziel.begin()))
      gefunden.push_back(eintrag.path().filename().string());
    std::sort(gefunden.begin(), gefunden.end());
    EXPECT_EQ(gefunden, f.dateien) << f.status;
  }
  // A missing folder is made with the folders above it; one that cannot be made says why, and a
  // file that cannot be written is the writer's message.
  ASSERT_TRUE(AuftragSpeichern(modell, {false, Speicherformat::Svg, 1, ordner / "neu" / "svg"},
                               Diagramm::Durchmesser));
  EXPECT_TRUE(std::filesystem::exists(ordner / "neu" / "svg" / "durchmesser.svg"));
  const auto keinOrdner = AuftragSpeichern(modell, {false, Speicherformat::Svg, 1, ordner / "pdf" / "a.pdf" / "x"},
                                           Diagramm::Durchmesser);
  ASSERT_FALSE(keinOrdner);
  EXPECT_EQ(keinOrdner.Meldung(), "Der Ordner „" + (ordner / "pdf" / "a.pdf" / "x").string() +
                                      "“ kann nicht angelegt werden: ein Teil des Pfades ist kein Ordner.");
  std::filesystem::create_directories(ordner / "svg2" / "durchmesser.svg");  // a folder in the file's place
  const auto keineDatei = AuftragSpeichern(modell, {false, Speicherformat::Svg, 1, ordner / "svg2"},
                                           Diagramm::Durchmesser);
  ASSERT_FALSE(keineDatei);
  EXPECT_NE(keineDatei.Meldung().find("Die SVG-Datei"), std::string::npos) << keineDatei.Meldung();
}

// The files an order would replace: those of its charts in its folder, none for a PDF document;
// the question names them.
TEST_F(AusgabeTest, SchonVorhandeneDateien) {
  std::filesystem::create_directories(ordner / "b");
  for (const char* name : {"sichtbarkeit.png", "elongation.png", "elongation.svg"}) std::ofstream(ordner / "b" / name);
  const struct {
    Speicherauftrag auftrag;
    std::vector<std::string> vorhanden;
  } faelle[] = {
      {{true, Speicherformat::Png, 2, ordner / "b"}, {"sichtbarkeit.png", "elongation.png"}},
      {{false, Speicherformat::Png, 1, ordner / "b"}, {"elongation.png"}},
      {{false, Speicherformat::Svg, 1, ordner / "b"}, {"elongation.svg"}},
      {{true, Speicherformat::Svg, 1, ordner / "fehlt"}, {}},
      {{true, Speicherformat::Pdf, 1, ordner / "b" / "elongation.png"}, {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(SchonVorhanden(f.auftrag, Diagramm::Elongation), f.vorhanden);
  EXPECT_EQ(ErsetzenFrage(faelle[0].auftrag, faelle[0].vorhanden),
            "Im Ordner „" + (ordner / "b").string() + "“ gibt es schon sichtbarkeit.png und elongation.png. Alle ersetzen?");
  EXPECT_EQ(ErsetzenFrage(faelle[1].auftrag, faelle[1].vorhanden),
            "Im Ordner „" + (ordner / "b").string() + "“ gibt es schon elongation.png. Ersetzen?");
}

}  // namespace
}  // namespace velmora
