#include "app/planetenmodell.h"

#include <gtest/gtest.h>

#include "tests/support/test_schrift.h"
#include "import/leser.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;
using test::TestSchrift;

// Records what the model shows, in order.
struct Protokoll : Oberflaeche {
  std::vector<std::string> ereignisse;
  void Status(std::string_view t) override { ereignisse.emplace_back(t); }
  void Meldung(std::string_view t, bool symbol) override {
    ereignisse.push_back(std::string(symbol ? "Fehler!: " : "Fehler: ") + std::string(t));
  }
  void JetztNeuzeichnen() override { ereignisse.emplace_back("<neu zeichnen>"); }
  void WartenAusblenden() override { ereignisse.emplace_back("<warten aus>"); }
  std::vector<std::string> Abholen() { return std::exchange(ereignisse, {}); }
};

const std::string kFixtures = VELMORA_FIXTURES;


using Texte = std::vector<std::string>;

Texte Und(Texte a, const Texte& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The drawing steps of the visibility chart in the year view, and of the five value charts.
const Texte kSichtbarJahr = {
    "Planeten-Sichtbarkeitszeiten werden gezeichnet.", "Mond wird gezeichnet.",
    "Mond-Auf-/Untergänge werden gezeichnet.",         "Dämmerungskurven werden gezeichnet.",
    "Planeten-Auf-/Untergänge werden gezeichnet.",     "Achsraster \"Sichtbarkeit\" wird erstellt."};
const Texte kWerte = {
    "Planeten-Leuchtkraft wird gezeichnet.",  "Achsraster \"Helligkeit\" wird erstellt.",
    "Planeten-Durchmesser wird gezeichnet.",  "Achsraster \"Durchmesser\" wird erstellt.",
    "Planeten-Elongation wird gezeichnet.",   "Achsraster \"Elongation\" wird erstellt.",
    "Planeten-Leuchtteil wird gezeichnet.",   "Achsraster \"Beleuchteter Teil\" wird erstellt.",
    "Planeten-Entfernung wird gezeichnet.",   "Achsraster \"Entfernung\" wird erstellt."};

struct ModellTest : ::testing::Test {
  Protokoll ui;
  std::unique_ptr<Planetenmodell> modell = std::make_unique<Planetenmodell>(ui, TestSchrift(), kFixtures);
};

TEST_F(ModellTest, StartLiestSonneMondUndObjekt) {
  modell->ObjektVorwaehlen(kJupiter);
  modell->Starten(2001);
  EXPECT_EQ(ui.Abholen(), Und(Und({"Programm wird initialisiert.",
                                   "Dämmerung wird aus Datenfile gelesen.",
                                   "Mondparameter werden aus Datenfile gelesen.",
                                   "Planetenparameter werden aus Datenfile gelesen."},
                                  Und(kSichtbarJahr, kWerte)),
                              {"<warten aus>", "Bereit."}));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 3);
  EXPECT_EQ(modell->Tabellen().Planet.Anzahl(), 2);
  EXPECT_EQ(modell->Tabellen().JMonde.Anzahl(), 2);
  EXPECT_EQ(modell->Ort(), "Berlin (52°31' N, 13°24' O)");
}

TEST_F(ModellTest, StartjahrBleibtImBereich) {
  modell->Starten(2150);
  EXPECT_EQ(modell->Jahr(), 2100);
  modell->Starten(1900);
  EXPECT_EQ(modell->Jahr(), 1997);
}

TEST_F(ModellTest, FehlendeJahresdateiMeldetEinmalUndEndetBereit) {
  modell->Starten(2001);
  ui.Abholen();
  modell->JahrWaehlen(2002);
  EXPECT_EQ(ui.Abholen(), Und(Und({"Anderes Jahr wurde ausgewählt.",
                                   "Alte Diagramme werden gelöscht", "<neu zeichnen>",
                                   "Dämmerung wird aus Datenfile gelesen.",
                                   std::string("Fehler: ") + kDateiFehlt,
                                   "Mondparameter werden aus Datenfile gelesen.",
                                   "Planetenparameter werden aus Datenfile gelesen."},
                                  Und(kSichtbarJahr, kWerte)),
                              {"Bereit."}));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 0);
  EXPECT_EQ(modell->Ort(), "Berlin (52°31' N, 13°24' O)");  // keeps the last location
}

TEST_F(ModellTest, JahrAnDenGrenzenOderUnveraendertTutNichts) {
  modell->Starten(2100);
  ui.Abholen();
  modell->JahrWaehlen(2101);
  modell->JahrWaehlen(2100);
  modell->JahrWaehlen(1996);
  EXPECT_TRUE(ui.Abholen().empty());
}

TEST(Modell, ObjektwechselLiestNurDasObjekt) {
  TempVerzeichnis dir;
  const auto fixture = std::filesystem::path(kFixtures) / "_2001.txt";
  std::filesystem::copy_file(fixture, dir.Pfad() / "_2001.txt");
  Protokoll ui;
  auto modell = std::make_unique<Planetenmodell>(ui, TestSchrift(), dir.Pfad());
  modell->Starten(2001);
  // Sun and Moon come from the year change only: an object change keeps them even when the
  // file has meanwhile lost its sun section.
  dir.Schreiben("_2001.txt", "V4\r\n\r\nOrt\r\n");
  ui.Abholen();
  modell->ObjektWaehlen(kJupiter);
  EXPECT_EQ(ui.Abholen(), Und(Und({"Neues Objekt wurde ausgewählt.",
                                   "Alte Diagramme werden gelöscht", "<neu zeichnen>",
                                   "Planetenparameter werden aus Datenfile gelesen."},
                                  Und(kSichtbarJahr, kWerte)),
                              {"Bereit."}));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 3);
  EXPECT_EQ(modell->Tabellen().Mond.Anzahl(), 3);
}

TEST_F(ModellTest, EigenesObjektWirdBerechnet) {
  modell->Starten(2001);
  ui.Abholen();
  modell->EigenesObjektUebernehmen("");
  EXPECT_TRUE(ui.Abholen().empty());
  modell->EigenesObjektUebernehmen("M 31");
  EXPECT_EQ(ui.Abholen(), Und(Und({"Neues Objekt wurde ausgewählt.",
                                   "Alte Diagramme werden gelöscht", "<neu zeichnen>",
                                   "Objektparameter werden berechnet."},
                                  Und(kSichtbarJahr, kWerte)),
                              {"Bereit."}));
  EXPECT_EQ(modell->Objekt(), kEigenesObjekt);
  EXPECT_EQ(modell->EigenerName(), "M 31");
  EXPECT_EQ(modell->Tabellen().Planet.Anzahl(), 365);
}

TEST_F(ModellTest, MonatUndZeitskalaZeichnenNurNeu) {
  modell->Starten(2001);
  ui.Abholen();
  modell->ObjektVorwaehlen(kJupiter);
  modell->MonatWaehlen(2);
  // The month view adds Jupiter's layer (Jupiter only) and the Moon-phase step; the value charts
  // are not drawn again.
  EXPECT_EQ(ui.Abholen(), Und(Und({"Anderer Monatsbereich wurde ausgewählt.",
                                   "Alte Diagramme werden gelöscht", "<neu zeichnen>"},
                                  kSichtbarJahr),
                              {"Jupiter-Monde werden gezeichnet.", "Jupiter-GRF wird gezeichnet.",
                               "Mondphasen werden gezeichnet.", "Bereit."}));
  EXPECT_EQ(modell->Bereich().TageImZeitraum, 28);
  for (const char* erwartet : {"MEZ", "UT", "MEZ/MESZ"}) {
    modell->ZeitskalaWeiter();
    EXPECT_STREQ(ZeitskalaText(modell->Modus()), erwartet);
  }
  EXPECT_EQ(modell->Modus(), Zeitskala::MezMesz);
  EXPECT_EQ(ui.Abholen().front(), "Andere Zeitskala wurde ausgewählt.");
}

}  // namespace
}  // namespace velmora
