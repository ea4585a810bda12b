#include "sky/suche.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

PlanetTabelle MitDaten(std::initializer_list<double> daten) {
  PlanetTabelle t;
  for (double d : daten) {
    PlanetTag z;
    z.Datum = d;
    t.Anhaengen(z);
  }
  return t;
}

TEST(Suche, ZeileVorDemDatum) {
  const PlanetTabelle t = MitDaten({10, 20, 30, 40});
  struct Fall { double datum; int k; };
  // The answer is the last row dated strictly before the date, held to 1..3 so that row k + 1
  // exists: 20 lies on row 2 and still gives 1, 20.5 gives 2, and 50 stays at 3.
  const Fall faelle[] = {{5, 1}, {10, 1}, {15, 1}, {20, 1}, {20.5, 2}, {30, 2},
                         {39, 3}, {40, 3}, {50, 3}};
  for (const auto& f : faelle) EXPECT_EQ(Suche(t, f.datum), f.k) << f.datum;
}

TEST(Suche, LeereUndEinzeiligeTabelle) {
  // Rows start at 1, so 0 can only mean that the table is empty.
  EXPECT_EQ(Suche(PlanetTabelle{}, 5), 0);
  const PlanetTabelle eine = MitDaten({10});
  EXPECT_EQ(Suche(eine, 5), 1);
  EXPECT_EQ(Suche(eine, 50), 1);
  const Nachbarn n = Klammer(eine, 50);  // a single row serves as a constant
  EXPECT_EQ(n.k1, 1);
  EXPECT_EQ(n.k2, 1);
}

// A walk finds the rows a search would, whether the dates repeat, jump or go back; an unsorted
// table (a bad file) still only yields rows of the table.
TEST(Laeufer, FindetDieZeilenDerSuche) {
  const PlanetTabelle t = MitDaten({10, 20, 20, 30, 40});
  Laeufer lauf(t);
  for (double d : {5.0, 10.0, 10.0, 15.0, 20.0, 20.5, 39.0, 50.0, 12.0, 12.0, 31.0, 100.0}) {
    const Nachbarn n = lauf.Klammer(d);
    EXPECT_EQ(n.k1, Suche(t, d)) << d;
    EXPECT_EQ(n.k2, n.k1 + 1) << d;
  }
  const PlanetTabelle eine = MitDaten({10});
  Laeufer einer(eine);
  for (double d : {5.0, 50.0}) EXPECT_EQ(einer.Klammer(d).k2, 1);
  const PlanetTabelle leer;
  EXPECT_EQ(Laeufer(leer).Klammer(5).k1, 0);
  const PlanetTabelle wirr = MitDaten({30, 10, 40, 20});
  Laeufer wirrer(wirr);
  // Without sorted dates there is no right row to compare with, so only the bounds and the pairing
  // are checked.
  for (double d = 0; d < 50; d += 0.5) {
    const Nachbarn n = wirrer.Klammer(d);
    ASSERT_TRUE(n.k1 >= 1 && n.k2 <= 4 && n.k2 == n.k1 + 1) << d;
  }
}

TEST(DunkelUndNachtZeiten, InterpolierenZwischenZeilen) {
  SonnenTabelle s;
  SonnenTag a, b;
  a.Datum = 100;
  b.Datum = 101;
  a.Zeit(SonnenTag::NautischEnde) = 17.0;
  b.Zeit(SonnenTag::NautischEnde) = 17.5;
  a.Zeit(SonnenTag::NautischBeginn) = 6.0;
  b.Zeit(SonnenTag::NautischBeginn) = 5.0;
  // Sunset moves from 23:00 to 01:00, so halfway it is midnight (0.0); a plain mean would give
  // noon.
  a.Zeit(SonnenTag::Untergang) = 23.0;
  b.Zeit(SonnenTag::Untergang) = 1.0;
  a.Zeit(SonnenTag::Aufgang) = 8.0;
  b.Zeit(SonnenTag::Aufgang) = 7.0;
  s.Anhaengen(a);
  s.Anhaengen(b);
  const Fenster dunkel = DunkelZeiten(s, Klammer(s, 100.5), 100.5);
  EXPECT_DOUBLE_EQ(dunkel.Abend, 17.25);
  EXPECT_DOUBLE_EQ(dunkel.Morgen, 5.5);
  const Fenster nacht = NachtZeiten(s, Klammer(s, 100.5), 100.5);
  EXPECT_DOUBLE_EQ(nacht.Abend, 0.0);
  EXPECT_DOUBLE_EQ(nacht.Morgen, 7.5);
}

// A day of the polar night (no sunrise or sunset, civil twilight at noon) is night from just after
// noon to just before the next; a day without any of the times (the midnight sun, or a polar night
// deeper than civil twilight, which the file does not tell apart) closes at midnight.
TEST(DunkelUndNachtZeiten, PolarnachtIstGanzNacht) {
  for (const bool daemmerung : {true, false}) {
    SonnenTabelle s;
    SonnenTag t;
    t.Datum = 100;
    t.Zeiten.fill(kKeineZeit);
    if (daemmerung) {
      t.Zeit(SonnenTag::BuergerlichBeginn) = 9.5;
      t.Zeit(SonnenTag::BuergerlichEnde) = 13.9;
    }
    s.Anhaengen(t);
    const Fenster nacht = NachtZeiten(s, Klammer(s, 100), 100);
    EXPECT_DOUBLE_EQ(nacht.Abend, daemmerung ? kMittag + 1.0 / 60 : kMitternacht) << daemmerung;
    EXPECT_DOUBLE_EQ(nacht.Morgen, daemmerung ? kMittag - 1.0 / 60 : kMitternacht) << daemmerung;
  }
}

TEST(Tabelle, IndexAusserhalbBeendetStattZuSchreiben) {
  JMondTabelle t;
  EXPECT_DEATH(t[0], "Tabellenzeile 0 außerhalb 1..400");
  EXPECT_DEATH(t[401], "Tabellenzeile 401 außerhalb 1..400");
  EXPECT_DEATH(t.Kuerzen(1), "Kuerzen");
  // The death checks ran in child processes, so the table is still empty here and takes exactly
  // 400 rows; the next one is refused by the return value.
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(t.Anhaengen({}));
  EXPECT_FALSE(t.Anhaengen({}));
  EXPECT_EQ(t.Anzahl(), 400);
}

}  // namespace
}  // namespace velmora
