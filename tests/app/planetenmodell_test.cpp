#include "app/planetenmodell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/werte/farben.h"
#include "tests/support/test_schrift.h"
#include "import/leser.h"
#include "tests/app/statusfolgen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using namespace test;  // the expected status sequences, a test font, a temporary folder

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

// `folge` with `ereignis` recorded right after the status text `nach`.
Texte Mit(Texte folge, const std::string& nach, const std::string& ereignis) {
  folge.insert(std::find(folge.begin(), folge.end(), nach) + 1, ereignis);
  return folge;
}

// A reload or redraw: the window is repainted at once after the charts are cleared.
Texte Neugezeichnet(const Texte& folge) { return Mit(folge, kLoeschen, "<neu zeichnen>"); }

struct ModellTest : ::testing::Test {
  Protokoll ui;
  std::unique_ptr<Planetenmodell> modell = std::make_unique<Planetenmodell>(ui, TestSchrift(), kFixtures);
};

TEST_F(ModellTest, StartLiestSonneMondUndObjekt) {
  modell->ObjektSetzen(Objekt::Jupiter);
  modell->Starten(2001);
  EXPECT_EQ(ui.Abholen(), Mit(Startfolge(), kWerte.back(), "<warten aus>"));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 365);
  EXPECT_EQ(modell->Tabellen().Planet.Anzahl(), 365);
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
  EXPECT_EQ(ui.Abholen(),
            Mit(Neugezeichnet(Neuberechnung(kJahrGewaehlt, Und(kSonneUndMond, {kPlanetLesen}))),
                kSonneUndMond.front(), "Fehler: " + Ordnerquelle(VELMORA_FIXTURES).FehltText(2002)));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 0);
  EXPECT_EQ(modell->Ort(), "Berlin (52°31' N, 13°24' O)");  // keeps the last location

  // Whoever failed to make the file hands the reason in, and it is reported in place of the
  // missing-file text; a file that is there is read as ever.
  modell->JahrWaehlen(2003, Fehler{"nicht erzeugt"});
  EXPECT_EQ(ui.Abholen(),
            Mit(Neugezeichnet(Neuberechnung(kJahrGewaehlt, Und(kSonneUndMond, {kPlanetLesen}))),
                kSonneUndMond.front(), "Fehler: nicht erzeugt"));
  modell->JahrWaehlen(2001, Fehler{"nicht erzeugt"});
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 365);
  for (const std::string& e : ui.Abholen()) EXPECT_FALSE(e.starts_with("Fehler")) << e;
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
  modell->ObjektWaehlen(Objekt::Jupiter);
  EXPECT_EQ(ui.Abholen(), Mit(Neugezeichnet(Neuberechnung(kObjektGewaehlt, {kPlanetLesen})),
                              kPlanetLesen, "Fehler: Datei _2001.txt: der Abschnitt -JUPITER- fehlt."));
  EXPECT_EQ(modell->Tabellen().Sonne.Anzahl(), 365);
  EXPECT_EQ(modell->Tabellen().Mond.Anzahl(), 364);
}

TEST(Modell, DateiEinesAnderenJahresEinmalGemeldetUndNichtGelesen) {
  TempVerzeichnis dir;
  std::filesystem::copy_file(std::filesystem::path(kFixtures) / "_2001.txt", dir / "_2002.TXT");
  Protokoll ui;
  auto modell = std::make_unique<Planetenmodell>(ui, TestSchrift(), dir.Pfad());
  modell->ObjektSetzen(Objekt::Jupiter);
  modell->Starten(2002);
  const Texte ereignisse = ui.Abholen();
  EXPECT_EQ(std::count_if(ereignisse.begin(), ereignisse.end(),
                          [](const std::string& e) { return e.starts_with("Fehler"); }),
            1);
  EXPECT_EQ(ereignisse, Mit(Mit(Startfolge(), kWerte.back(), "<warten aus>"),
                            kSonneUndMond.front(),
                            "Fehler: Datei _2002.TXT enthält das Jahr 2001, erwartet wurde 2002."));
  const Jahrestabellen& t = modell->Tabellen();
  EXPECT_EQ(t.Sonne.Anzahl() + t.Mond.Anzahl() + t.Planet.Anzahl() + t.Grf.Anzahl() + t.JMonde.Anzahl(), 0);
}

TEST_F(ModellTest, EigenesObjektWirdBerechnet) {
  modell->Starten(2001);
  ui.Abholen();
  modell->EigenesObjektUebernehmen("");
  EXPECT_TRUE(ui.Abholen().empty());
  modell->EigenesObjektUebernehmen("M 31");
  EXPECT_EQ(ui.Abholen(), Neugezeichnet(Neuberechnung(kObjektGewaehlt, {kObjektBerechnen})));
  EXPECT_EQ(modell->Objekt(), Objekt::Eigenes);
  EXPECT_EQ(modell->Art().Name(), "M 31");
  EXPECT_EQ(modell->Tabellen().Planet.Anzahl(), 365);
}

TEST_F(ModellTest, MonatUndZeitskalaZeichnenNurNeu) {
  modell->Starten(2001);
  ui.Abholen();
  modell->ObjektSetzen(Objekt::Jupiter);
  modell->MonatWaehlen(2);
  // The month view adds Jupiter's layer (Jupiter only) and the Moon-phase step; the value charts
  // are not drawn again.
  const Texte monatMitJupiter = Und(Und(kSichtbarJahr, kJupiterMonat), {kMondphasen});
  EXPECT_EQ(ui.Abholen(), Neugezeichnet(Neuzeichnung(kMonatGewaehlt, monatMitJupiter)));
  EXPECT_EQ(modell->Zeitraum().TageImZeitraum, 28);
  for (const char* erwartet : {"MEZ", "UT", "MEZ/MESZ"}) {
    modell->ZeitskalaWeiter();
    EXPECT_STREQ(ZeitskalaText(modell->Zeitskala()), erwartet);
    EXPECT_EQ(ui.Abholen(), Neugezeichnet(Neuzeichnung(kZeitskalaGewaehlt, monatMitJupiter)));
  }
  EXPECT_EQ(modell->Zeitskala(), Zeitskala::MezMesz);
}

// The observing time is drawn once it is looked at: after a year, month or object change it
// shows the new selection, the same picture a model started on it draws.
TEST(Modell, BeobachtungszeitZeigtNachJedemWechselDieAuswahl) {
  Protokoll ui;
  const auto pixel = [](const Bitmap& b) { return std::vector<Farbe>(b.Daten(), b.Daten() + b.Breite() * b.Hoehe()); };
  const auto gestartet = [&](Objekt objekt, int jahr) {
    Planetenmodell m(ui, TestSchrift(), VELMORA_EXAMPLES);
    m.ObjektSetzen(objekt);
    m.Starten(jahr);
    return pixel(m.Bitmap(Diagramm::Beobachtungszeit));
  };
  Planetenmodell m(ui, TestSchrift(), VELMORA_EXAMPLES);
  m.ObjektSetzen(Objekt::Jupiter);
  m.Starten(2026);
  const auto jupiter2026 = pixel(m.Bitmap(Diagramm::Beobachtungszeit));
  EXPECT_EQ(jupiter2026, gestartet(Objekt::Jupiter, 2026));
  m.JahrWaehlen(2027);
  m.MonatWaehlen(2);
  const auto jupiter2027 = gestartet(Objekt::Jupiter, 2027);
  EXPECT_NE(jupiter2027, jupiter2026);
  EXPECT_EQ(pixel(m.Bitmap(Diagramm::Beobachtungszeit)), jupiter2027);
  m.ObjektWaehlen(Objekt::Saturn);
  EXPECT_EQ(pixel(m.Bitmap(Diagramm::Beobachtungszeit)), gestartet(Objekt::Saturn, 2027));
}

// Venus' distance of 2027 (0.65 to 1.73 AU) is a flat line at the bottom of the fixed 0–32 AU;
// with the axes fitted its curve spans most of the plot. Switching draws the value charts alone
// again, and switching back gives the fixed chart as it was.
TEST(Modell, AngepassteAchsenZeigenDieKurve) {
  Protokoll ui;
  Planetenmodell modell(ui, TestSchrift(), VELMORA_EXAMPLES);
  modell.ObjektSetzen(Objekt::Venus);
  modell.Starten(2027);
  const Bitmap fest = modell.Bitmap(Diagramm::Entfernung);
  const auto kurvenhoehe = [&] {
    int oben = BildHoehe, unten = -1;
    const Bitmap& bild = modell.Bitmap(Diagramm::Entfernung);
    for (int y = RandOben; y <= RandOben + PlotHoehe; ++y)
      for (int x = RandLinks; x <= RandLinks + PlotBreite; ++x)
        if (bild.Pixel(x, y) == werte::kKurvenGruen) oben = std::min(oben, y), unten = std::max(unten, y);
    return unten - oben;
  };
  EXPECT_LT(kurvenhoehe(), PlotHoehe / 10);
  ui.Abholen();
  modell.AchsenWaehlen(true);
  EXPECT_GT(kurvenhoehe(), PlotHoehe * 3 / 4);
  EXPECT_EQ(ui.Abholen(), Neugezeichnet(Und({"Andere Achsen wurden gewählt.", kLoeschen}, Und(kWerte, {kBereit}))));
  modell.AchsenWaehlen(false);
  const Bitmap& wieder = modell.Bitmap(Diagramm::Entfernung);
  EXPECT_TRUE(std::equal(fest.Daten(), fest.Daten() + BildBreite * BildHoehe, wieder.Daten()));
}

}  // namespace
}  // namespace velmora
