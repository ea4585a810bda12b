// The read-out under the mouse on the shipped year 2026 with Jupiter selected, and at Jupiter's
// marks in the month view (also on the test file, whose line 2 names no Red Spot setting).
#include "app/ablesung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "import/leser.h"
#include "charts/diagrammgeometrie.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

TEST(Ablesung, DatumZeitUndWerte) {
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  auto t = std::make_unique<Jahrestabellen>();
  Fehlerliste f;
  std::string ort;
  LiesDaemmerung(datei, t->Sonne, ort, f);
  LiesMond(datei, t->Mond, f);
  LiesPlanet(datei, 4, *t, f);
  ASSERT_TRUE(f.empty());
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  const Lage lage{*t, z, Zeitskala::Mez, 4, 2026};
  // Column 68 is 10 January (day 9 at two pixels a day); the middle row is midnight.
  const int x = RandLinks + 18, mitte = RandOben + PlotHoehe / 2;
  const auto s = Ablesen(Diagramm::Sichtbarkeit, x, mitte, lage);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Datum, "Sa 10.01.2026  00:00 MEZ");
  EXPECT_EQ(s->Werte,
            "SU 16:13  SA 08:14  dunkel 18:18–06:09  Jupiter A 16:04 M 00:20 U 08:32  Mond 67 %");
  const auto e = Ablesen(Diagramm::Elongation, x, mitte, lage);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Datum, "Sa 10.01.2026");
  EXPECT_EQ(e->Werte, "Elongation −179,5°");
  // With the Moon selected its own rise and set stand beside its illuminated part (the night's
  // row of the Moon table), and its distance is in kilometres.
  const Lage mond{*t, z, Zeitskala::Mez, Nummer(Objekt::Erdmond), 2026};
  EXPECT_EQ(Ablesen(Diagramm::Sichtbarkeit, x, mitte, mond)->Werte,
            "SU 16:13  SA 08:14  dunkel 18:18–06:09  Mond A 00:07 U 10:54 67 %");
  EXPECT_EQ(Ablesen(Diagramm::Entfernung, x, mitte, mond)->Werte, "Entfernung 396255 km");
  EXPECT_EQ(Ablesen(Diagramm::Leuchtkraft, x, mitte, mond)->Werte, "Helligkeit −10,40 m");
  // One hour is 24 pixels higher in UT's scale as in any other.
  const Lage ut{*t, z, Zeitskala::Ut, 4, 2026};
  EXPECT_EQ(Ablesen(Diagramm::Sichtbarkeit, x, mitte - 24, ut)->Datum, "Sa 10.01.2026  01:00 UT");
  // 20 June (column 50 + 2 · 170): Berlin has no astronomical darkness then.
  EXPECT_NE(Ablesen(Diagramm::Sichtbarkeit, RandLinks + 340, mitte, lage)->Werte.find("  nicht dunkel  "),
            std::string::npos);
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, RandLinks - 1, mitte, lage));
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, x, 5, lage));
}

// January: 31 days on 732 pixels, 23.61 a day; a night's column is RandLinks + Round(23.61 ·
// days since the 1st). Heights count 24 pixels an hour from 15:00 on the bottom line (row 469).
TEST(Ablesung, JupiterMondereignisUndRoterFleck) {
  struct Jahr {
    std::filesystem::path datei;
    int jahr;
  };
  const auto lesen = [](const std::filesystem::path& datei, Jahrestabellen& t) {
    Fehlerliste f;
    std::string ort;
    LiesDaemmerung(datei, t.Sonne, ort, f);
    LiesMond(datei, t.Mond, f);
    LiesPlanet(datei, 4, t, f);
    ASSERT_TRUE(f.empty());
  };
  const auto zweiteZeile = [](const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::string zeile;
    if (std::getline(ein, zeile)) std::getline(ein, zeile);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return zeile;
  };
  const struct {
    const char* datei;
    int jahr, x, y;
    Zeitskala skala;
    const char* werte;  // nullptr: the day's times, no mark
  } faelle[] = {
      // Night of 9 January, column 239: the GRS transit at 17:50 (height 68, ring rows 399..402);
      // 26° on 1 Nov 2022 + 2°/month · (JD 2461050.201 − 2459884.5) / 30.4375 = 102.6°.
      {"_2026.txt", 2026, 239, 401, Zeitskala::Mez,
       "Großer Roter Fleck: Durchgang 09.01.2026 17:50 MEZ, Länge 102,6° (System II)"},
      // Io's shadow 15:48–18:04 stands at 239 − 4 + 2 = 237 (rows 395..450), its disc at 235.
      {"_2026.txt", 2026, 237, 420, Zeitskala::Mez, "Io: Schattendurchgang (S), 09.01.2026 15:48–18:04 MEZ"},
      {"_2026.txt", 2026, 234, 420, Zeitskala::Mez, "Io: Durchgang (D), 09.01.2026 15:49–18:05 MEZ"},
      // Night of 10 January, column 263: Ganymed's BV 16:53–20:14 at 259 (rows 343..424); three
      // pixels away still names it, four do not.
      {"_2026.txt", 2026, 262, 343, Zeitskala::Mez,
       "Ganymed: Bedeckung, dann Verfinsterung (BV), 10.01.2026 16:53–20:14 MEZ"},
      {"_2026.txt", 2026, 263, 380, Zeitskala::Mez, nullptr},
      // In UT every mark stands an hour (24 pixels) lower and says its time in UT.
      {"_2026.txt", 2026, 239, 425, Zeitskala::Ut,
       "Großer Roter Fleck: Durchgang 09.01.2026 16:50 UT, Länge 102,6° (System II)"},
      // The test file made by another program: a transit without a longitude. Night of 1
      // January, column 50: the ring at 19:40 (rows 355..358) beats Io's line 4 pixels left.
      {"_2001.txt", 2001, 50, 357, Zeitskala::Mez,
       "Großer Roter Fleck: Durchgang 01.01.2001 19:40 MEZ, Länge nicht in der Jahresdatei"},
  };
  for (const auto& f : faelle) {
    const auto datei = std::filesystem::path(f.jahr == 2026 ? VELMORA_EXAMPLES : VELMORA_FIXTURES) / f.datei;
    auto t = std::make_unique<Jahrestabellen>();
    lesen(datei, *t);
    const Zeitraum z = ZeitraumSetzen(1, f.jahr);
    const Lage lage{*t, z, f.skala, 4, f.jahr};
    const auto a = Ablesen(Diagramm::Sichtbarkeit, f.x, f.y, lage,
                           ephem::GrsAusEinstellungszeile(zweiteZeile(datei)));
    ASSERT_TRUE(a) << f.x;
    if (f.werte)
      EXPECT_EQ(a->Werte, f.werte) << f.x << "," << f.y;
    else
      EXPECT_EQ(a->Werte.substr(0, 3), "SU ") << a->Werte;
  }
}

}  // namespace
}  // namespace velmora
