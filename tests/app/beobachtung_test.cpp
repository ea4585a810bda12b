// Observing times against python3-ephem (referenz_beobachtung.h, made by
// make_beobachtung_reference.py): a planet, a star and a comet over Berlin's nights of 2027, on
// the mathematical horizon and at 20° above a garden's trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <memory>
#include <string>

#include "app/beobachtung.h"
#include "app/objekte/uebersicht.h"
#include "app/planetenmodell.h"
#include "charts/diagrammgeometrie.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "import/horizontdatei.h"
#include "sky/tagesnummer.h"
#include "tests/app/objekte/arten.h"
#include "tests/app/referenz_beobachtung.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

// The example year 2027 (Berlin) as the model reads it: its sun table gives the dark windows.
struct BeobachtungTest : ::testing::Test {
  Still ui;
  std::unique_ptr<Planetenmodell> modell = [this] {
    auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), VELMORA_EXAMPLES);
    m->Starten(2027);
    return m;
  }();
  Beobachtungsjahr JahrVon(const Objektart& art) const {
    auto jahr = BeobachtungsjahrDerDatei(art, modell->Datei(), modell->Tabellen().Sonne, modell->Zeitraum());
    EXPECT_TRUE(jahr) << jahr.Meldung();
    return std::move(*jahr);
  }
  Beobachtungsbedingungen Bedingungen(double mindesthoehe, bool mitProfil) const {
    Beobachtungsbedingungen b{mindesthoehe, {}, false};
    if (mitProfil) b.Profil = *HorizontprofilLesen(std::filesystem::path(VELMORA_FIXTURES) / "horizont_baeume.txt");
    return b;
  }
};

TEST_F(BeobachtungTest, WiePyEphem) {
  constexpr double kMinute = 1.0 / 1440;
  std::string objekt;
  std::unique_ptr<Beobachtungsjahr> jahr;
  for (const referenz::Beobachtungszeile& r : referenz::kBeobachtung) {
    SCOPED_TRACE(std::string(r.Objekt) + " " + std::to_string(r.Tag) + "." + std::to_string(r.Monat) +
                 (r.MitProfil ? " mit Profil" : ""));
    if (r.Objekt != objekt) {
      objekt = r.Objekt;
      const Auswahl art = test::ArtVon(objekt);
      ASSERT_TRUE(art);
      jahr = std::make_unique<Beobachtungsjahr>(JahrVon(*art));
      ASSERT_EQ(jahr->Kurven(), 1u);
    }
    const auto naechte = jahr->Naechte(0, Bedingungen(r.Mindesthoehe, r.MitProfil));
    const auto tag = static_cast<std::size_t>(TagesNummerVon(r.Tag, r.Monat, r.Jahr) - modell->Zeitraum().JahrAnfang);
    ASSERT_LT(tag, naechte.size());
    const Beobachtungsnacht& n = naechte[tag];
    ASSERT_EQ(n.Beobachtbar.size(), static_cast<std::size_t>(r.Spannen));
    for (std::size_t i = 0; i < n.Beobachtbar.size(); ++i) {
      EXPECT_NEAR(n.Beobachtbar[i].VonUt, r.Grenzen[2 * i], 2 * kMinute);
      EXPECT_NEAR(n.Beobachtbar[i].BisUt, r.Grenzen[2 * i + 1], 2 * kMinute);
    }
    EXPECT_NEAR(n.Stunden(), r.Stunden, 3.0 / 60);
    EXPECT_NEAR(n.MondfreiStunden(), r.Mondfrei, 3.0 / 60);
  }
}

// The overview's planets are each the planet's own; the Moon is never observable moon-free; a
// higher horizon never gives more time, and moon-free asked leaves the moon-free time.
TEST_F(BeobachtungTest, UebersichtMondUndHoehererHorizont) {
  const Beobachtungsjahr alle = JahrVon(*test::ArtVon("Alle Planeten"));
  ASSERT_EQ(alle.Kurven(), UebersichtPlaneten().size());
  const Beobachtungsjahr jupiter = JahrVon(*test::ArtVon("Jupiter"));
  std::size_t k = 0;
  while (UebersichtPlaneten()[k]->Objekt != Objekt::Jupiter) ++k;
  const auto aus = alle.Naechte(k, Bedingungen(20, true));
  const auto allein = jupiter.Naechte(0, Bedingungen(20, true));
  ASSERT_EQ(aus.size(), 365u);
  for (std::size_t i = 0; i < aus.size(); i += 30) EXPECT_EQ(aus[i].Stunden(), allein[i].Stunden()) << i;

  for (const auto& n : JahrVon(*test::ArtVon("Erdmond")).Naechte(0, Bedingungen(0, false)))
    EXPECT_EQ(n.MondfreiStunden(), 0) << n.Datum;

  // Moon-free asked: only the moon-free stretches count.
  const auto frei = jupiter.Naechte(0, Bedingungen(0, false));
  auto mondlos = Bedingungen(0, false);
  mondlos.Mondfrei = true;
  const auto ohneMond = jupiter.Naechte(0, mondlos);
  for (std::size_t i = 0; i < frei.size(); ++i) {
    EXPECT_LE(allein[i].Stunden(), frei[i].Stunden() + 1e-9) << i;
    EXPECT_EQ(ohneMond[i].Stunden(), frei[i].MondfreiStunden()) << i;
  }
}

// Jupiter in February 2027 at 20° above the trees in the east: each night's light green begins
// later than without (and than the rise line, which lies below dusk); back at the defaults the
// chart is the one it was.
TEST_F(BeobachtungTest, SichtbarkeitsdiagrammUnterBedingungen) {
  modell->ObjektWaehlen(Objekt::Jupiter);
  modell->MonatWaehlen(2);
  const Bitmap vorher = modell->Bitmap(Diagramm::Sichtbarkeit);
  // The lowest light-green row of column x, the evening's end of the stretch.
  const auto abend = [](const Bitmap& b, int x) {
    for (int y = ZeileVonHoehe(0); y > ZeileVonHoehe(PlotHoehe); --y)
      if (b.Pixel(x, y) == kHellgruen) return y;
    return -1;
  };
  modell->BedingungenWaehlen(Bedingungen(20, true));
  const Bitmap& nachher = modell->Bitmap(Diagramm::Sichtbarkeit);
  int spalten = 0, spaeter = 0;
  // The first week's evenings, before the Moon's shade tints the light green below it.
  for (int x = RandLinks + 1; x < RandLinks + 7 * 24; ++x) {
    if (abend(vorher, x) < 0) continue;  // a grid line
    ++spalten;
    EXPECT_LE(abend(nachher, x), abend(vorher, x)) << x;
    spaeter += abend(nachher, x) < abend(vorher, x) - 24;  // more than an hour later
  }
  EXPECT_GT(spalten, 120);
  EXPECT_GT(spaeter, spalten * 9 / 10) << spalten;
  modell->BedingungenWaehlen({});
  EXPECT_TRUE(std::equal(vorher.Daten(), vorher.Daten() + vorher.Breite() * vorher.Hoehe(),
                         modell->Bitmap(Diagramm::Sichtbarkeit).Daten()));
}

// The read-out's altitude and azimuth against python3-ephem (above the horizon, where the two
// refraction formulas agree), to the degree it is shown; on the visibility chart the model gives
// them at the pointer's moment.
TEST_F(BeobachtungTest, HoeheUndAzimutWiePyEphem) {
  const Standort berlin{52.52, 13.40, 34, "Berlin"};
  for (const referenz::Horizontzeile& r : referenz::kHorizontorte) {
    SCOPED_TRACE(r.Objekt);
    const Auswahl art = test::ArtVon(r.Objekt);
    const std::string text = HoeheUndAzimut(*art->OrtAm(r.JdUt, berlin), r.JdUt, berlin);
    double hoehe = 0, azimut = 0;
    char richtung[4] = {};
    // "Höhe −2°": a true minus sign, three bytes in UTF-8.
    const std::string zahlen = std::regex_replace(text, std::regex("−"), "-");
    ASSERT_EQ(std::sscanf(zahlen.c_str(), "Höhe %lf°, Azimut %lf° %3s", &hoehe, &azimut, richtung), 3) << text;
    EXPECT_NEAR(hoehe, r.Hoehe, 0.51) << text;
    EXPECT_NEAR(azimut, r.Azimut, 0.51) << text;
  }
  EXPECT_EQ(HoeheUndAzimut({2.5, 0, 0}, 2461447.375, berlin).substr(0, 6), "Höhe ");

  modell->ObjektWaehlen(Objekt::Jupiter);
  const auto a = modell->Ablesen(Diagramm::Sichtbarkeit, RandLinks + 82, ZeileVonHoehe(PlotHoehe / 2));
  ASSERT_TRUE(a);
  EXPECT_NE(a->Werte.find("  Höhe "), std::string::npos) << a->Werte;
  EXPECT_NE(a->Werte.find("°, Azimut "), std::string::npos) << a->Werte;
}

}  // namespace
}  // namespace velmora
