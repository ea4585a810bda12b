#include "charts/werte/wertkurve.h"

#include <gtest/gtest.h>

#include "charts/werte/werthinweis.h"
#include "charts/werte/wertraster.h"

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

constexpr Farbe kGruen = Rgb(0, 128, 0);
constexpr Farbe kSilber = Rgb(192, 192, 192);

// Draws the curve of chart `ziel` for object `objekt` (0 Moon … 9 own object).
void Kurve(Testleinwand& t, Diagramm ziel, Objekt objekt) {
  t.Objekt = objekt;
  werte::ZeichneWertkurve(t.C, t.Sicht(), werte::WertdiagrammVon(ziel));
}

// Rows for every day of the year: a planet and the Moon with values that lie apart on every axis.
void TaeglicheZeilen(Testleinwand& t) {
  for (int tag = 0; t.Zeitraum.JahrAnfang + tag <= t.Zeitraum.JahrEnde; ++tag) {
    PlanetTag p;
    p.Helligkeit = 0;
    p.Groesse = 20;
    p.ElongGrad = -90;
    p.Beleuchtet = 0.25;
    p.Abstand = 3;
    t.NeueZeile(t.Tabellen->Planet, tag, p);
    MondTag m;
    m.Helligkeit = -12.7;
    m.Beleuchtet = 0.5;
    m.Groesse = 1900;
    m.ElongGrad = 90;
    m.Abstand = 380000;
    t.NeueZeile(t.Tabellen->Mond, tag, m);
  }
}

// Each curve is a 2-pixel line at the height of its value on its own scale, drawn from the
// Moon table when the Moon is selected, and from 1 January (column 50) to 31 December (the last
// point at column 778 in 2001, painted by the stamp of column 777).
TEST(Wertkurven, LiegenAufIhrerSkala) {
  struct Fall {
    const char* name;
    Diagramm kurve;
    Objekt objekt;
    int h;
  };
  const Fall faelle[] = {
      {"magnitude 0 of a planet", Diagramm::Leuchtkraft, Objekt::Mars, 302},
      {"Moon at magnitude -12.7", Diagramm::Leuchtkraft, Objekt::Erdmond, 274},
      {"20 arcseconds", Diagramm::Durchmesser, Objekt::Mars, 123},
      {"elongation -90 degrees", Diagramm::Elongation, Objekt::Mars, 108},
      {"a quarter lit", Diagramm::Beleuchtet, Objekt::Mars, 108},
      {"Moon half lit", Diagramm::Beleuchtet, Objekt::Erdmond, 216},
      {"3 AU = 40.5 px, half to even", Diagramm::Entfernung, Objekt::Mars, 40},
      {"Moon 1900 arcseconds", Diagramm::Durchmesser, Objekt::Erdmond, 216},
      {"Moon 90 degrees east", Diagramm::Elongation, Objekt::Erdmond, 324},
      {"Moon 380 000 km", Diagramm::Entfernung, Objekt::Erdmond, 216},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testleinwand t(2001);
    TaeglicheZeilen(t);
    Kurve(t, f.kurve, f.objekt);
    const int y = 469 - f.h;
    for (int x : {50, 400, 778}) {
      EXPECT_EQ(t.Pixel(x, y), kGruen) << "x " << x;
      EXPECT_EQ(t.Pixel(x, y + 1), kGruen) << "x " << x;
    }
    EXPECT_EQ(t.Pixel(400, y - 1), kWeiss);
    EXPECT_EQ(t.Pixel(400, y + 2), kWeiss);
    EXPECT_EQ(t.Pixel(49, y), kWeiss);
    EXPECT_EQ(t.Pixel(779, y), kWeiss);
  }
}

// A curve runs from its table's first row to the end of its last row's day and no further: a
// section that broke off after 47 rows (16 February) or began late (11 April, day 100) draws
// nothing where it has no rows, and a table of one row draws its own day alone.
TEST(Wertkurven, NurWoZeilenSind) {
  struct Fall {
    int erster, letzter;  // day indices of the first and last row
    int von, bis;         // the columns the curve covers (its last point painted by the stamp before)
  };
  for (const Fall f : {Fall{0, 46, 50, 143}, Fall{100, 364, 250, 778}, Fall{0, 364, 50, 778},
                       Fall{100, 100, 250, 251}}) {
    SCOPED_TRACE(f.letzter);
    Testleinwand t(2001);
    for (int tag = f.erster; tag <= f.letzter; ++tag) {
      PlanetTag p;
      p.Abstand = 1.5;  // 20.25 px: rows 448 and 449
      t.NeueZeile(t.Tabellen->Planet, tag, p);
    }
    Kurve(t, Diagramm::Entfernung, Objekt::Mars);
    EXPECT_EQ(t.Pixel(f.von, 449), kGruen);
    EXPECT_EQ(t.Pixel(f.bis, 449), kGruen);
    EXPECT_TRUE(t.Weiss(0, 0, f.von - 1, BildHoehe - 1));
    EXPECT_TRUE(t.Weiss(f.bis + 1, 0, BildBreite - 1, BildHoehe - 1));
  }
}

TEST(Wertkurven, OhneZeilenBleibtDasDiagrammLeer) {
  Testleinwand t(2001);
  TaeglicheZeilen(t);
  t.Tabellen->Planet.Leeren();  // as for the Moon, which has no planet rows
  for (Diagramm kurve : {Diagramm::Durchmesser, Diagramm::Elongation, Diagramm::Entfernung,
                        Diagramm::Leuchtkraft, Diagramm::Beleuchtet})
    Kurve(t, kurve, Objekt::Mars);
  EXPECT_TRUE(t.Weiss(0, 0, BildBreite - 1, BildHoehe - 1));
}

// Magnitude 13 → 17 → 13 over days 0, 20, 40 (0.1 mag per column): the curve reaches +14, the
// bottom line, at column 60 and again at column 120. The stroke runs on to the first point below
// the plot, held to the plot's frame, so nothing shows in the margin; then nothing is drawn until
// the first point back inside starts a new stroke.
TEST(Wertkurven, AusserhalbDerSkalaWirdAbgesetzt) {
  Testleinwand t(2001);
  for (auto [tag, mag] : {std::pair{0, 13.0}, {20, 17.0}, {40, 13.0}, {364, 13.0}}) {
    PlanetTag p;
    p.Helligkeit = mag;
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  Kurve(t, Diagramm::Leuchtkraft, Objekt::Mars);
  EXPECT_EQ(t.Pixel(60, 469), kGruen);
  EXPECT_EQ(t.Pixel(60, 470), kGruen);  // the stamp of the 2-pixel pen on the bottom line
  EXPECT_TRUE(t.Weiss(50, 471, BildBreite - 1, BildHoehe - 1));  // column 61, h = −2, is not drawn
  EXPECT_TRUE(t.Weiss(63, 470, 118, BildHoehe - 1));
  EXPECT_EQ(t.Pixel(119, 471), kWeiss);  // no line in from the last point outside
  EXPECT_EQ(t.Pixel(120, 469), kGruen);
}

// A value no scale can hold, as a bad year file may give, lifts the pen like any value off the
// scale, before and after it.
TEST(Wertkurven, UnsinnigeWerteBleibenAusserhalb) {
  Testleinwand t(2001);
  for (auto [tag, ae] : {std::pair{0, 1.0}, {10, 1.0}, {11, 1e250}, {12, 1.0}, {364, 1.0}}) {
    PlanetTag p;
    p.Abstand = ae;
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  Kurve(t, Diagramm::Entfernung, Objekt::Mars);
  EXPECT_EQ(t.Pixel(60, 455), kGruen);  // 1 AU: 13.5 px, half to even
  EXPECT_EQ(t.Pixel(400, 455), kGruen);
  EXPECT_TRUE(t.Weiss(80, 0, 89, 440));  // days 15 to 19 untouched
}

// Saturn's rings, 2.303 times the globe, as a silver line; both lines named at x = 785, 3 pixels
// above where they end.
TEST(Wertkurven, SaturnMitRingen) {
  Testleinwand t(2001);
  for (int tag = 0; tag <= 364; ++tag) {
    PlanetTag p;
    p.Groesse = 18;  // globe at h = 111, rings at 41.454" → h = 256
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  Kurve(t, Diagramm::Durchmesser, Objekt::Saturn);
  const werte::Wertdiagramm& d = werte::WertdiagrammVon(Diagramm::Durchmesser);
  d.Zusatznamen(t.C, t.Sicht(), d);
  EXPECT_EQ(t.Pixel(400, 358), kGruen);
  EXPECT_EQ(t.Pixel(400, 213), kSilber);
  EXPECT_EQ(t.Pixel(400, 214), kSilber);
  EXPECT_TRUE(ZeigtText(t.Bild, 785, 355, "Planet"));
  EXPECT_TRUE(ZeigtText(t.Bild, 785, 210, "Ringe"));
}

TEST(Wertkurven, NurSaturnHatRinge) {
  Testleinwand t(2001);
  for (int tag = 0; tag <= 364; ++tag) {
    PlanetTag p;
    p.Groesse = 18;
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  Kurve(t, Diagramm::Durchmesser, Objekt::Jupiter);
  EXPECT_EQ(t.Pixel(400, 358), kGruen);
  EXPECT_TRUE(t.Weiss(0, 0, BildBreite - 1, 340));
  EXPECT_TRUE(t.Weiss(780, 0, BildBreite - 1, BildHoehe - 1));
}

// A comet or minor planet has no diameter: its chart keeps no curve (not a line at 0") and says
// why in the middle of the plot, on a white cell over the grid; its other charts draw as a
// planet's, and a planet's diameter chart carries no note.
TEST(Wertkurven, KleinkoerperOhneDurchmesser) {
  const char* hinweis = werte::WertdiagrammVon(Diagramm::Durchmesser).OhneKleinkoerper;
  ASSERT_NE(hinweis, nullptr);
  for (bool kleinkoerper : {true, false}) {
    SCOPED_TRACE(kleinkoerper);
    Testleinwand t(2001);
    TaeglicheZeilen(t);
    t.Kleinkoerper = kleinkoerper;
    Kurve(t, Diagramm::Durchmesser, Objekt::Eigenes);
    werte::ZeichneWertraster(t.C, t.Sicht(), werte::WertdiagrammVon(Diagramm::Durchmesser));
    werte::ZeichneWerthinweis(t.C, t.Sicht(), werte::WertdiagrammVon(Diagramm::Durchmesser));
    EXPECT_EQ(t.Anzahl(kGruen) == 0, kleinkoerper);
    const int x = RandLinks + PlotBreite / 2 - t.C.TextWidth(hinweis) / 2;
    EXPECT_EQ(ZeigtText(t.Bild, x, 469 - 216 - 6, hinweis), kleinkoerper);

    Testleinwand elongation(2001);
    TaeglicheZeilen(elongation);
    elongation.Kleinkoerper = kleinkoerper;
    Kurve(elongation, Diagramm::Elongation, Objekt::Eigenes);
    EXPECT_EQ(elongation.Pixel(400, 469 - 108), kGruen);
  }
}

// Mars passing opposition between day 10 (+179°) and day 11 (−179°): the curve goes the short
// way, through 180° at the half-day column 71, and wraps: one piece reaches the top line, the next
// comes in at the bottom line, and nothing crosses the chart in between.
TEST(Wertkurven, ElongationSpringtAn180Grad) {
  Testleinwand t(2001);
  for (auto [tag, grad] : {std::pair{0, 170.0}, {10, 179.0}, {11, -179.0}, {20, -170.0},
                           {364, -170.0}}) {
    PlanetTag p;
    p.ElongGrad = grad;
    t.NeueZeile(t.Tabellen->Planet, tag, p);
  }
  Kurve(t, Diagramm::Elongation, Objekt::Mars);
  EXPECT_EQ(t.Pixel(71, 37), kGruen);   // 180° on the top line
  EXPECT_EQ(t.Pixel(71, 469), kGruen);  // and in again from −180° on the bottom line
  EXPECT_EQ(t.Pixel(72, 468), kGruen);  // day 11: −179° at h = 1
  EXPECT_TRUE(t.Weiss(60, 50, 90, 455));
}

}  // namespace
}  // namespace velmora::test
