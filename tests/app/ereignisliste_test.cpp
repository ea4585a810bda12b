#include "app/ereignisliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/planetenmodell.h"
#include "tests/support/test_schrift.h"

namespace velmora {
namespace {

struct Still : Oberflaeche {
  void Status(std::string_view) override {}
  void Meldung(std::string_view t, bool) override { ADD_FAILURE() << t; }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

std::vector<Farbe> Pixel(const Bitmap& b) {
  return {b.Daten(), b.Daten() + static_cast<std::ptrdiff_t>(b.Breite()) * b.Hoehe()};
}

std::unique_ptr<Planetenmodell> Gestartet(Still& ui, Objekt objekt, int jahr) {
  auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), std::filesystem::path(VELMORA_EXAMPLES));
  m->ObjektSetzen(objekt);
  m->Starten(jahr);
  return m;
}

// The list (--events, the dialog) and the value charts' marks are the same events at the same
// moments once the year's true moments are there, for one body and for the overview's curves;
// before, the marks are the rows' own events.
TEST(Ereignisliste, ListeUndMarkenGleich) {
  Still ui;
  for (const Objekt objekt : {Objekt::Erdmond, Objekt::Venus, Objekt::Jupiter, Objekt::Alle}) {
    auto m = Gestartet(ui, objekt, 2027);
    const auto wahre = std::make_shared<const Jahresereignisse>(JahresereignisseVon(m->Zeitraum()));
    const std::vector<Ereignis> liste = Ereignisliste(m->Art(), m->Tabellen(), m->Zeitraum());
    const auto marken = [&](const Markenquelle& quelle) {
      std::vector<Ereignis> alle;
      for (const Diagramm d : {Diagramm::Leuchtkraft, Diagramm::Elongation, Diagramm::Entfernung})
        for (const Ereignis& e : quelle(m->Tabellen(), d)) alle.push_back(e);
      NachDatum(alle);
      return alle;
    };
    const std::vector<Ereignis> wahr = marken(MarkenVon(m->Art(), wahre));
    ASSERT_EQ(wahr.size(), liste.size()) << Name(objekt);
    for (std::size_t i = 0; i < liste.size(); ++i) {
      EXPECT_EQ(wahr[i].Datum, liste[i].Datum) << Name(objekt) << ' ' << i;
      EXPECT_EQ(wahr[i].Art, liste[i].Art) << Name(objekt) << ' ' << i;
      EXPECT_EQ(wahr[i].Kurve, liste[i].Kurve) << Name(objekt) << ' ' << i;
    }
    const std::vector<Ereignis> zeilen = marken(MarkenVon(m->Art(), nullptr));
    ASSERT_EQ(zeilen.size(), m->Art().Ereignisse(m->Tabellen()).size()) << Name(objekt);
  }
}

// Found for one body alone (velmora-render), a body's events are those found among all bodies
// (the window) to the bit, the Moon's as a planet's; a body not made is no silent zero.
TEST(Ereignisliste, EinKoerperWieUnterAllen) {
  Still ui;
  const auto m = Gestartet(ui, Objekt::Jupiter, 2027);
  const Jahresereignisse alle = JahresereignisseVon(m->Zeitraum());
  for (const ephem::Koerper k : {ephem::Koerper::Mond, ephem::Koerper::Jupiter}) {
    std::vector<ephem::Eigenereignis> erwartet;
    for (const ephem::Eigenereignis& e : alle.Ereignisse)
      if (e.K == k) erwartet.push_back(e);
    const Jahresereignisse allein = JahresereignisseVon(m->Zeitraum(), {k});
    ASSERT_EQ(allein.Ereignisse.size(), erwartet.size()) << ephem::Name(k);
    ASSERT_FALSE(erwartet.empty());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      EXPECT_EQ(allein.Ereignisse[i].K, k);
      EXPECT_EQ(allein.Ereignisse[i].Art, erwartet[i].Art) << ephem::Name(k) << ' ' << i;
      EXPECT_EQ(allein.Ereignisse[i].Ut, erwartet[i].Ut) << ephem::Name(k) << ' ' << i;
      EXPECT_EQ(allein.Ereignisse[i].Wert, erwartet[i].Wert) << ephem::Name(k) << ' ' << i;
    }
  }
  ephem::Arbeitsteilung teilung(1);
  const ephem::Himmel jupiter(2461400, 2461410, teilung, {ephem::Koerper::Jupiter});
  EXPECT_NEAR(jupiter.Ort(ephem::Koerper::Sonne, 2461405).Betrag(), 0.985, 0.01);  // early February
  EXPECT_DEATH(jupiter.Ort(ephem::Koerper::Mond, 2461405), "Körper nicht berechnet");
  EXPECT_DEATH(jupiter.Bahn().Planet(ephem::Koerper::Saturn, 2461405), "Planet nicht berechnet");
  EXPECT_DEATH(jupiter.Bahn().Mond(2461405), "Mond nicht berechnet");
}

// Handed to the model after the start, the year's true moments redraw its value charts as a
// model that had them from the start draws them, and the list takes the same; another year's
// change nothing shown.
TEST(Ereignisliste, ModellZeichnetDieWahrenMomente) {
  Still ui;
  auto spaet = Gestartet(ui, Objekt::Erdmond, 2027);
  const auto vorher = Pixel(spaet->Bitmap(Diagramm::Elongation));
  const auto wahre = std::make_shared<const Jahresereignisse>(JahresereignisseVon(spaet->Zeitraum()));
  auto anderes = Gestartet(ui, Objekt::Erdmond, 2026);
  anderes->JahresereignisseSetzen(wahre);
  EXPECT_EQ(anderes->Jahresereignisse(), nullptr);
  spaet->JahresereignisseSetzen(wahre);
  EXPECT_EQ(spaet->Jahresereignisse(), wahre);
  EXPECT_NE(Pixel(spaet->Bitmap(Diagramm::Elongation)), vorher);  // some phase moves by a column

  auto frueh = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), std::filesystem::path(VELMORA_EXAMPLES));
  frueh->ObjektSetzen(Objekt::Erdmond);
  frueh->JahresereignisseSetzen(wahre);
  frueh->Starten(2027);
  for (const Diagramm d : kAlleDiagramme) EXPECT_EQ(Pixel(spaet->Bitmap(d)), Pixel(frueh->Bitmap(d))) << static_cast<int>(d);
  // Back to a year and forth again: the true moments are kept.
  spaet->JahrWaehlen(2026);
  EXPECT_EQ(spaet->Jahresereignisse(), nullptr);
  spaet->JahrWaehlen(2027);
  EXPECT_EQ(Pixel(spaet->Bitmap(Diagramm::Elongation)), Pixel(frueh->Bitmap(Diagramm::Elongation)));
}

}  // namespace
}  // namespace velmora
