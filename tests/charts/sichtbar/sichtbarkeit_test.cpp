#include "charts/sichtbar/sichtbarkeit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "charts/sichtbar/horizontdurchgaenge.h"
#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

using Laeufe = std::vector<std::pair<int, int>>;

void Zeichne(Testleinwand& t) { t.C.Flaeche(Sichtbarkeitsflaeche(t.Sicht())); }

// Dark from the end of nautical twilight at 19:00 (height 96, row 373) to its begin at 05:00
// (height 336, row 133). A stretch from height p up to height q paints rows 469 − q + 1 to
// 469 − p: its upper end point is not painted.
constexpr std::array<double, 8> kSonne = {6.0, 18.0, 5.5, 18.5, 5.0, 19.0, 4.5, 19.5};

struct Fall {
  const char* name;
  double aufgang, untergang;
  Laeufe gruen;  // in column 100 (26 January), from the top
};

TEST(ZeichneSichtbarkeit, GruenZwischenAufUntergangUndDunkelheit) {
  // Heights: 14:00 → −24, 16:00 → 24, 19:00 → 96 (dusk), 22:00 → 168, 23:00 → 192,
  // 01:00 → 240, 02:00 → 264, 10:00 → 456, 12:00 (missing) → 504.
  const Fall faelle[] = {
      {"rise and set inside, rise first", 22.0, 2.0, {{206, 301}}},
      {"sets and rises again the same night", 2.0, 22.0, {{134, 205}, {302, 373}}},
      {"rise inside: from the rise up to dawn", 1.0, 10.0, {{134, 229}}},
      {"set inside: from dusk up to the set", 14.0, 23.0, {{278, 373}}},
      {"up all night", 14.0, 10.0, {{134, 373}}},
      {"down all night", 10.0, 14.0, {}},
      {"rise and set missing", 12.0, 12.0, {}},
      {"rise and set at the same height count as a rise", 1.0, 1.0, {{134, 229}}},
      {"a set on dusk counts as outside", 14.0, 19.0, {{134, 373}}},
      {"outside the window only the order counts", 14.0, 16.0, {{134, 373}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testleinwand t(2001);
    t.SonneKonstant(kSonne);
    t.PlanetKonstant(f.aufgang, 0.0, f.untergang);
    Zeichne(t);
    EXPECT_EQ(t.Laeufe(100, kHellgruen), f.gruen);
  }
}

TEST(ZeichneSichtbarkeit, SommerzeitHebtAlles) {
  Testleinwand t(2001, 0, velmora::Zeitskala::MezMesz);
  t.SonneKonstant(kSonne);
  t.PlanetKonstant(1.0, 0.0, 10.0);
  Zeichne(t);
  EXPECT_EQ(t.Laeufe(100, kHellgruen), (Laeufe{{134, 229}}));
  EXPECT_EQ(t.Laeufe(412, kHellgruen), (Laeufe{{110, 205}}));  // 1 July, 24 pixels higher
}

TEST(ZeichneSichtbarkeit, UhrumstellungInDerNacht) {
  // Up all night: green from dusk (19:00) to dawn (05:00), rows 134..373 in MEZ, 110..349 in
  // MESZ. The clocks go forward in the night of 24 March 2001 and back in the night of
  // 27 October, at 02:00: that night's dusk and dawn each keep the clock time that held then.
  struct Spalte { int monat, x; const char* nacht; Laeufe gruen; };
  const Spalte spalten[] = {
      {0, 213, "23. März", {{134, 373}}},   {0, 214, "24. März", {{110, 373}}},
      {0, 215, "24. März", {{110, 373}}},   {0, 216, "25. März", {{110, 349}}},
      {0, 647, "26. Okt.", {{110, 349}}},   {0, 648, "27. Okt.", {{134, 349}}},
      {0, 649, "27. Okt.", {{134, 349}}},   {0, 650, "28. Okt.", {{134, 373}}},
      {3, 577, "23. März", {{134, 373}}},   {3, 600, "24. März", {{110, 373}}},
      {3, 624, "25. März", {{110, 349}}},   {10, 647, "26. Okt.", {{110, 349}}},
      {10, 671, "27. Okt.", {{134, 349}}},  {10, 695, "28. Okt.", {{134, 373}}},
  };
  for (const Spalte& s : spalten) {
    Testleinwand t(2001, s.monat, velmora::Zeitskala::MezMesz);
    t.SonneKonstant(kSonne);
    t.PlanetKonstant(14.0, 0.0, 10.0);
    Zeichne(t);
    EXPECT_EQ(t.Laeufe(s.x, kHellgruen), s.gruen) << s.nacht << ", Spalte " << s.x;
  }
}

TEST(ZeichneSichtbarkeit, NurSpaltenDesZeitraums) {
  Testleinwand t(2001);
  t.SonneKonstant(kSonne);
  t.PlanetKonstant(14.0, 0.0, 10.0);
  Zeichne(t);
  // Columns 50 (1 January) to 778 (31 December), two per day.
  EXPECT_EQ(t.Anzahl(kHellgruen), (778 - 50 + 1) * (373 - 134 + 1));
  EXPECT_EQ(t.Laeufe(49, kHellgruen), Laeufe{});
  EXPECT_EQ(t.Laeufe(779, kHellgruen), Laeufe{});

  Testleinwand januar(2001, 1);
  januar.SonneKonstant(kSonne);
  januar.PlanetKonstant(14.0, 0.0, 10.0);
  Zeichne(januar);
  EXPECT_EQ(januar.Laeufe(758, kHellgruen), (Laeufe{{134, 373}}));
  EXPECT_EQ(januar.Laeufe(759, kHellgruen), Laeufe{});
}

TEST(ZeichneSichtbarkeit, OhneObjektOderSonneNichts) {
  Testleinwand mond(2001);  // the Moon has no object rows
  mond.SonneKonstant(kSonne);
  Zeichne(mond);
  EXPECT_TRUE(mond.AllesWeiss());

  Testleinwand ohneSonne(2001);
  ohneSonne.PlanetKonstant(14.0, 0.0, 10.0);
  Zeichne(ohneSonne);
  EXPECT_TRUE(ohneSonne.AllesWeiss());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Under the user's conditions the night's observable stretches are drawn as they are given,
// whatever the rise and set; the crossings as dashed lines in the rise and set colours.
TEST(ZeichneSichtbarkeit, BeobachtbarUnterBedingungen) {
  Testleinwand t(2001);
  t.SonneKonstant(kSonne);
  t.PlanetKonstant(14.0, 0.0, 10.0);  // up all night: without conditions the whole dark window
  Beobachtungszeiten b{t.Zeitraum.JahrAnfang, {std::vector<Nachtzeiten>(365, {{{22.0, 26.0}}, {22.0}, {26.0}, {}})}};
  Lage lage = t.Sicht();
  lage.Beobachtung = &b;
  t.C.Flaeche(Sichtbarkeitsflaeche(lage));
  EXPECT_EQ(t.Laeufe(100, kHellgruen), (Laeufe{{206, 301}}));  // 22:00 to 02:00, as above
  ZeichneHorizontdurchgaenge(t.C, lage);
  const auto anteil = [&](int y, Farbe f) {
    int n = 0;
    for (int x = RandLinks; x < RandLinks + PlotBreite; ++x) n += t.Pixel(x, y) == f;
    return static_cast<double>(n) / PlotBreite;
  };
  // 18 on, 6 off: three quarters of the row, the rest the green beneath.
  EXPECT_NEAR(anteil(301, Rgb(0, 128, 0)), 0.75, 0.02);
  EXPECT_NEAR(anteil(205, Rgb(255, 0, 0)), 0.75, 0.02);
  EXPECT_EQ(anteil(301, Rgb(255, 0, 0)), 0);
}

}  // namespace
}  // namespace velmora::test
