// The one search for crossings and extrema, on columns of rounded values as the year file gives
// them: rows on the target, flat tops, last-digit wobbles and the ends of the column.
#include "sky/ereignissuche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <vector>

namespace velmora {
namespace {

struct DurchgangFall {
  const char* name;
  std::vector<double> winkel;
  double ziel;
  std::vector<double> lagen;  // expected row positions
  bool steigend = true;
  double hoechstensSchritt = 180;
};

TEST(Ereignissuche, Durchgaenge) {
  const DurchgangFall faelle[] = {
      {"zwischen zwei Zeilen", {-1.0, 3.0}, 0, {0.25}},
      {"auf einer Zeile, steigend: einmal", {76.9, 90.0, 103.2}, 90, {1.0}},
      {"auf einer Zeile, fallend: einmal", {0.4, 0.0, -0.4}, 0, {1.0}, false},
      {"zwei Zeilen auf dem Ziel: ihre Mitte", {-1.0, 0.0, 0.0, 1.0}, 0, {1.5}},
      {"berührt und kehrt um: keiner", {-1.0, 0.0, -1.0}, 0, {}},
      {"erste Zeile auf dem Ziel: unentschieden", {0.0, 1.0, 2.0}, 0, {}},
      {"letzte Zeile auf dem Ziel: unentschieden", {-2.0, -1.0, 0.0}, 0, {}},
      {"durch ±180 auf kurzem Weg", {178.0, 179.0, -179.0}, 180, {1.5}},
      {"±180 ist kein Durchgang durch 0", {178.0, 179.0, -179.0}, 0, {}},
      {"−180 auf einer Zeile ist 180", {170.0, -180.0, -170.0}, 180, {1.0}},
      {"Schritt zu groß", {10.0, 110.0}, 90, {}, true, 90},
  };
  for (const DurchgangFall& f : faelle) {
    const auto d = Durchgaenge(f.winkel, f.ziel, f.hoechstensSchritt);
    ASSERT_EQ(d.size(), f.lagen.size()) << f.name;
    for (std::size_t i = 0; i < d.size(); ++i) {
      EXPECT_NEAR(d[i].Lage, f.lagen[i], 1e-9) << f.name;
      EXPECT_EQ(d[i].Steigend, f.steigend) << f.name;
    }
  }
}

struct ExtremumFall {
  const char* name;
  std::vector<double> werte;
  double stufe;
  bool groesste;
  std::vector<double> lagen;
};

TEST(Ereignissuche, Extrema) {
  const ExtremumFall faelle[] = {
      {"eine Zeile, symmetrisch", {5, 3, 1, 3, 5}, 1, false, {2}},
      {"eine Zeile, Scheitel der Parabel", {9, 4, 1, 0, 1, 4, 9}, 1, false, {3}},
      {"Scheitel zwischen den Zeilen", {6.25, 2.25, 0.25, 0.25, 2.25, 6.25}, 0.01, false, {2.5}},
      {"flache Spitze: ihre Mitte", {1, 3, 5, 5, 5, 3, 1}, 1, true, {3}},
      {"Wackeln der letzten Stelle: eines, in der Mitte", {5, 3, 1, 2, 1, 3, 5}, 1, false, {3}},
      {"hebt sich nicht ab: keines", {2, 1, 2, 1, 2, 2, 1}, 1, false, {}},
      {"ein Schritt genügt nicht", {3, 2, 3, 3}, 1, false, {}},
      {"Venus 2027 ohne Vorjahr: unentschieden",
       {-46.9, -46.9, -46.9, -47.0, -46.9, -46.9, -46.9, -46.8, -46.7}, 0.1, false, {}},
      {"Venus 2027 mit Vorjahr",
       {-46.6, -46.7, -46.8, -46.9, -46.9, -46.9, -47.0, -46.9, -46.9, -46.9, -46.8, -46.7}, 0.1,
       false, {6}},
      {"am Anfang steigend: keines", {1, 2, 3, 4}, 1, false, {}},
      {"am Ende fallend: keines", {4, 3, 2, 1}, 1, false, {}},
      {"zwei Minima", {5, 1, 5, 5, 0, 5}, 1, false, {1, 4}},
  };
  for (const ExtremumFall& f : faelle) {
    const auto lagen = Extrema(f.werte, f.stufe, f.groesste);
    ASSERT_EQ(lagen.size(), f.lagen.size()) << f.name;
    for (std::size_t i = 0; i < lagen.size(); ++i) EXPECT_NEAR(lagen[i], f.lagen[i], 1e-9) << f.name;
  }
}

// Absurd rows of a bad file (infinite values next to a turn) leave the extremum in the middle of
// its row, and a place outside the rows or not a number reads the nearest end row, instead of
// converting a value no int holds.
TEST(Ereignissuche, AbsurdeWerte) {
  const double unendlich = std::numeric_limits<double>::infinity();
  const std::vector<double> werte = {1, 2, unendlich, 2, 1};
  const std::vector<double> lagen = Extrema(werte, 0.1, true);
  for (const double lage : lagen) EXPECT_TRUE(std::isfinite(lage)) << lage;
  const std::vector<double> zeile = {4, 6, 8};
  EXPECT_EQ(WertBei(zeile, 0.5), 5);
  EXPECT_EQ(WertBei(zeile, std::numeric_limits<double>::quiet_NaN()), 4);
  EXPECT_EQ(WertBei(zeile, 1e300), 8);
  EXPECT_EQ(WertBei(zeile, -1e300), 4);
}

// A synodic month of daily rows as a year file gives the elongation (+ east, −180..180): new
// Moon between days 2 and 3, first quarter between 9 and 10, full Moon across the wrap between
// 17 and 18, last quarter between 24 and 25; the phases come in their order of time.
TEST(Ereignissuche, MondphasenAusDerElongation) {
  MondTabelle mond;
  for (int tag = 0; tag <= 30; ++tag) {
    MondTag m;
    m.Datum = 40 + tag;
    m.ElongGrad = -30 + 12.2 * tag;
    if (m.ElongGrad > 180) m.ElongGrad -= 360;
    mond.Anhaengen(m);
  }
  const auto p = Mondphasen(mond);
  const struct {
    double tag;
    Mondphase phase;
  } erwartet[] = {{30 / 12.2, Mondphase::Neumond},
                  {120 / 12.2, Mondphase::ErstesViertel},
                  {210 / 12.2, Mondphase::Vollmond},
                  {300 / 12.2, Mondphase::LetztesViertel}};
  ASSERT_EQ(p.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p[i].Datum, 40 + erwartet[i].tag, 1e-9) << i;
    EXPECT_EQ(p[i].Phase, erwartet[i].phase) << i;
  }
}

// A faulty file, the elongation running backwards or jumping, gives no phase; nor do rows whose
// dates do not advance.
TEST(Ereignissuche, MondphasenNichtAusSpruengen) {
  const std::vector<double> daten = {0, 1, 2, 3}, elongation = {-5, 170, -10, 175};
  EXPECT_TRUE(Mondphasen(daten, elongation).empty());
  EXPECT_TRUE(Mondphasen(std::vector<double>{5, 5}, std::vector<double>{-5, 5}).empty());
}

}  // namespace
}  // namespace velmora
