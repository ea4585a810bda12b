// The labels of the overview's value charts on the shipped years: marks and names each on a
// place of its own, the names off the curves, the marks in their planets' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/objekte/uebersicht.h"
#include "app/planetenmodell.h"
#include "charts/alle/wertbeschriftung.h"
#include "import/jahresdatei.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora {
namespace {

struct Jahr {
  std::unique_ptr<Jahrestabellen> Tabellen = std::make_unique<Jahrestabellen>();
  Zeitraum Raum;
  Uebersicht Alle;
};

std::unique_ptr<Jahr> Lesen(int jahr) {
  auto j = std::make_unique<Jahr>();
  j->Raum = ZeitraumSetzen(0, jahr);
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / ("_" + std::to_string(jahr) + ".txt");
  Fehlerliste f;
  j->Alle.ZeilenLesen({Jahresdatei(datei), j->Raum}, *j->Tabellen, f);
  EXPECT_TRUE(f.empty());
  return j;
}

// The label font's width.
int Breite(std::string_view text) { return test::TestSchrift().TextBreite(text); }

TEST(UebersichtBeschriftung, JedesEreignisUndJederNameAufEigenemPlatz) {
  for (const int jahr : {2026, 2027}) {
    const auto j = Lesen(jahr);
    const Lage lage = LageVon(j->Alle, *j->Tabellen, j->Raum, Zeitskala::Mez, jahr);
    for (const werte::Wertdiagramm& d : werte::Wertdiagramme()) {
      SCOPED_TRACE(std::to_string(jahr) + " " + d.StatusKurve);
      std::vector<std::vector<werte::Wertmarke>> marken(lage.Kurven.size());
      std::size_t ereignisse = 0;
      if (d.Ziel == Diagramm::Elongation || d.Ziel == Diagramm::Entfernung || d.Ziel == Diagramm::Leuchtkraft)
        for (const Ereignis& e : j->Alle.Ereignisse(*j->Tabellen, d.Ziel)) {
          marken[static_cast<std::size_t>(e.Kurve)].push_back({e.Datum, EreignisKuerzel(e.Art)});
          ++ereignisse;
        }
      alle::Beschriftungsplaetze plaetze;
      const auto gesetzt = alle::Markenplaetze(lage, d, marken, Breite, plaetze);
      const auto namen = alle::Kurvennamen(lage, d, Breite, plaetze);
      EXPECT_EQ(gesetzt.size(), ereignisse);
      std::size_t kurven = 0;
      for (const Kurve& k : lage.Kurven) kurven += werte::HatKurve(d, k);
      EXPECT_EQ(namen.size(), kurven);
      EXPECT_EQ(kurven, d.Ziel == Diagramm::Beleuchtet ? 3u : 7u);
      std::vector<alle::Kasten> zellen;
      for (const auto& m : gesetzt) zellen.push_back(m.Zelle);
      const alle::Kurvenbelegung belegung(lage, d);
      // Brightness and distance leave room beside every curve: there no name covers one. (The
      // crowded charts get the places that cover the fewest columns of curves.)
      const bool raum = d.Ziel == Diagramm::Leuchtkraft || d.Ziel == Diagramm::Entfernung;
      for (const auto& n : namen) {
        zellen.push_back(n.Zelle);
        if (raum) {
          EXPECT_EQ(belegung.Ueberdeckt(n.Zelle), 0) << lage.Kurven[static_cast<std::size_t>(n.Planet)].Name;
        }
      }
      for (std::size_t a = 0; a < zellen.size(); ++a)
        for (std::size_t b = a + 1; b < zellen.size(); ++b) EXPECT_FALSE(zellen[a].Ueberlappt(zellen[b])) << a << " " << b;
    }
  }
}

// Mercury's superior conjunction of 11 August 2027 and Venus' of 12 August stand a day apart on
// nearly the same elongation: two labels, each in its planet's colour, one above the other.
TEST(UebersichtBeschriftung, ObereKonjunktionenImAugust2027) {
  const auto j = Lesen(2027);
  const Lage lage = LageVon(j->Alle, *j->Tabellen, j->Raum, Zeitskala::Mez, 2027);
  const werte::Wertdiagramm& d = werte::WertdiagrammVon(Diagramm::Elongation);
  std::vector<std::vector<werte::Wertmarke>> marken(lage.Kurven.size());
  for (const Ereignis& e : j->Alle.Ereignisse(*j->Tabellen, d.Ziel))
    if (e.Art == Ereignisart::ObereKonjunktion && KalendertagVon(e.Datum).Monat == 8)
      marken[static_cast<std::size_t>(e.Kurve)].push_back({e.Datum, EreignisKuerzel(e.Art)});
  alle::Beschriftungsplaetze plaetze;
  const auto gesetzt = alle::Markenplaetze(lage, d, marken, Breite, plaetze);
  ASSERT_EQ(gesetzt.size(), 2u);
  EXPECT_NE(gesetzt[0].Kurve, gesetzt[1].Kurve);
  EXPECT_LE(std::abs(gesetzt[0].X - gesetzt[1].X), 2);
  EXPECT_FALSE(gesetzt[0].Zelle.Ueberlappt(gesetzt[1].Zelle));

  // Drawn: no pixel in the red of a single object's marks, the planets' colours in the labels.
  test::StilleOberflaeche ui;
  Planetenmodell m(ui, test::TestSchrift(), std::filesystem::path(VELMORA_EXAMPLES));
  m.ObjektWaehlen(Objekt::Alle);
  m.Starten(2027);
  const Bitmap& bild = m.Bitmap(Diagramm::Elongation);
  int rot = 0;
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x) rot += bild.Pixel(x, y) == Rgb(192, 0, 0);
  EXPECT_EQ(rot, 0);
  for (const auto& g : gesetzt) {
    const Farbe farbe = lage.Kurven[static_cast<std::size_t>(g.Kurve)].Farbe;
    int treffer = 0;
    for (int y = std::min(g.StrichVon, g.StrichBis); y <= std::max(g.StrichVon, g.StrichBis); ++y)
      treffer += bild.Pixel(g.X, y) == farbe;
    EXPECT_GT(treffer, 4) << lage.Kurven[static_cast<std::size_t>(g.Kurve)].Name;
  }
}

}  // namespace
}  // namespace velmora
