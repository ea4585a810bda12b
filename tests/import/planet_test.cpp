/*
 * Checks how LiesPlanet fills the planet, GRF and JMONDE tables from a year file, using either the
 * fixture on disk or a few lines written to a temporary folder. Both ways end in LiesAus, which
 * hands back tables and messages together. A reader call replaces the tables but appends to the
 * messages, so a test that reads repeatedly into one result sees the messages of all its calls.
 * For Jupiter the three sections are read one after the other, and a missing one ends the reading.
 */
#include <gtest/gtest.h>

#include "import/leser.h"
#include "tests/import/alle_lesen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;
using test::Zeilen;

const std::filesystem::path kFixture = std::filesystem::path(VELMORA_FIXTURES) / "_2001.txt";

struct Gelesen {
  Jahrestabellen t;
  Fehlerliste fehler;
};

std::unique_ptr<Gelesen> LiesAus(const std::filesystem::path& datei, Objekt objekt) {
  auto g = std::make_unique<Gelesen>();
  LiesPlanet(datei, AngabeVon(objekt), g->t, g->fehler);
  return g;
}

// The file name supplies the expected year, so the rows in the text must be dated 2001. The file
// is read before the folder object goes out of scope.
std::unique_ptr<Gelesen> Lies(const std::string& inhalt, Objekt objekt) {
  TempVerzeichnis ordner;
  return LiesAus(ordner.Schreiben("_2001.txt", inhalt), objekt);
}

TEST(LiesPlanet, JupiterMitGrfUndMondereignissen) {
  const auto g = LiesAus(kFixture, Objekt::Jupiter);
  EXPECT_TRUE(g->fehler.empty());
  ASSERT_EQ(g->t.Planet.Anzahl(), 365);
  const PlanetTag& p = g->t.Planet[1];
  EXPECT_EQ(p.Datum, 109880);
  EXPECT_DOUBLE_EQ(p.Zeit(PlanetTag::Meridian), 21 + 26.0 / 60);
  EXPECT_DOUBLE_EQ(p.Helligkeit, -2.64);
  EXPECT_DOUBLE_EQ(p.Groesse, 46.1);
  EXPECT_DOUBLE_EQ(p.ElongGrad, -148.2);
  EXPECT_DOUBLE_EQ(p.Beleuchtet, 0.996);
  EXPECT_DOUBLE_EQ(p.Abstand, 4.28);

  ASSERT_EQ(g->t.Grf.Anzahl(), 2);
  EXPECT_EQ(g->t.Grf[1].Anzahl, 1);  // a trailing TAB with nothing after it
  EXPECT_EQ(g->t.Grf[2].Anzahl, 2);
  // Times are decimal hours: 21.3 is 21:18, from 21 + 18/60.
  EXPECT_DOUBLE_EQ(g->t.Grf[2].Durchgang2, 21.3);

  ASSERT_EQ(g->t.JMonde.Anzahl(), 2);
  const JMondEreignis& e = g->t.JMonde[2];
  EXPECT_EQ(e.Mond, 2);
  EXPECT_EQ(e.Art, "BV");
  EXPECT_DOUBLE_EQ(e.Beginn, 22 + 40.0 / 60);
  // The event runs past midnight, from 22:40 to 01:05. The end stays a plain clock time below the
  // beginning, with no 24 hours added.
  EXPECT_DOUBLE_EQ(e.Ende, 1 + 5.0 / 60);
}

TEST(LiesPlanet, ZeileOhneAbschnittUndAndererPlanetLeerenAlleDreiTabellen) {
  auto g = LiesAus(kFixture, Objekt::Jupiter);
  LiesPlanet(kFixture, AngabeVon(Objekt::Saturn), g->t, g->fehler);  // Saturn: no section in the file
  EXPECT_EQ(g->t.Planet.Anzahl(), 0);
  EXPECT_EQ(g->t.Grf.Anzahl(), 0);
  EXPECT_EQ(g->t.JMonde.Anzahl(), 0);
  EXPECT_EQ(test::TexteVon(g->fehler), test::Texte{"Datei _2001.txt: der Abschnitt -SATURN- fehlt."});
  // Fills the tables again, so that the zero sum below shows Objekt::Alle emptying them and not
  // just finding them empty. The message count staying at 1 shows that neither of these two calls
  // adds one.
  LiesPlanet(kFixture, AngabeVon(Objekt::Jupiter), g->t, g->fehler);
  LiesPlanet(kFixture, AngabeVon(Objekt::Alle), g->t, g->fehler);
  EXPECT_EQ(g->t.Planet.Anzahl() + g->t.Grf.Anzahl() + g->t.JMonde.Anzahl(), 0);
  EXPECT_EQ(g->fehler.size(), 1u);
}

TEST(LiesPlanet, GrfUndMondereignisFelder) {
  const auto g = Lies(Zeilen({"V4", "", "Ort", "-JUPITER-", "Titel",
                              "01.01.2001\t-\t21:26\tNone\t-2.6\t46\t-148\t1\t4.3", "",
                              "-GRF-", "Titel", "01.01.2001\t19:40\t  ", "02.01.2001\t01:27\tNone",
                              "", "-JMONDE-", "Titel", "01.01.2001\t18:12\t1\tDXY\tIo\t20:25",
                              "02.01.2001\t-\t4\t\tKallisto\t-"}),
                      Objekt::Jupiter);
  // One planet row out of 365 days does bring a message about the day count; OhneTage leaves that
  // out, so only other messages would show here.
  EXPECT_EQ(test::OhneTage(g->fehler), test::Texte{});
  EXPECT_FALSE(IstZeit(g->t.Planet[1].Zeit(PlanetTag::Aufgang)));
  EXPECT_FALSE(IstZeit(g->t.Planet[1].Zeit(PlanetTag::Untergang)));
  ASSERT_EQ(g->t.Grf.Anzahl(), 2);
  EXPECT_EQ(g->t.Grf[1].Anzahl, 1);  // a third field of blanks only
  EXPECT_EQ(g->t.Grf[2].Anzahl, 2);  // "None" still counts as a second transit
  EXPECT_FALSE(IstZeit(g->t.Grf[2].Durchgang2));
  // The section ends at the end of the file: its last event is kept all the same.
  ASSERT_EQ(g->t.JMonde.Anzahl(), 2);
  // Only the first two characters of DXY are kept; an empty field stays empty without a message.
  EXPECT_EQ(g->t.JMonde[1].Art, "DX");
  EXPECT_EQ(g->t.JMonde[2].Art, "");
  EXPECT_FALSE(IstZeit(g->t.JMonde[2].Beginn));
  EXPECT_FALSE(IstZeit(g->t.JMonde[2].Ende));
}

TEST(LiesPlanet, JupiterAbschnitteNurInDieserReihenfolge) {
  const auto ohneGrf = Lies(Zeilen({"V4", "", "Ort", "-JUPITER-", "Titel",
                                    "01.01.2001\t-\t21:26\t-\t-2.6\t46\t-148\t1\t4.3", "",
                                    "-JMONDE-", "Titel", "01.01.2001\t18:12\t1\tD\tIo\t20:25", ""}),
                            Objekt::Jupiter);
  EXPECT_EQ(ohneGrf->t.Planet.Anzahl(), 1);
  // The file does hold a -JMONDE- row, but reading stops at the missing -GRF-, so it is never
  // reached. The planet rows read before that stay.
  EXPECT_EQ(ohneGrf->t.JMonde.Anzahl(), 0);
  EXPECT_EQ(test::OhneTage(ohneGrf->fehler),
            test::Texte{"Datei _2001.txt: der Abschnitt -GRF- fehlt."});

  // Here -GRF- exists but stands before -JUPITER-. The search only goes forward from the planet
  // section, so it counts as missing.
  const auto davor = Lies(Zeilen({"V4", "", "Ort", "-GRF-", "Titel", "01.01.2001\t19:40", "",
                                  "-JUPITER-", "Titel",
                                  "01.01.2001\t-\t21:26\t-\t-2.6\t46\t-148\t1\t4.3", ""}),
                          Objekt::Jupiter);
  EXPECT_EQ(davor->t.Planet.Anzahl(), 1);
  EXPECT_EQ(davor->t.Grf.Anzahl(), 0);
  EXPECT_EQ(test::OhneTage(davor->fehler),
            test::Texte{"Datei _2001.txt: der Abschnitt -GRF- fehlt."});
}

// The planet reader stays silent about a missing file; the message for that comes from the sun
// reader.
TEST(LiesPlanet, FehlendeDateiOhneMeldung) {
  TempVerzeichnis ordner;
  EXPECT_TRUE(LiesAus(ordner.Pfad() / "_2001.txt", Objekt::Mars)->fehler.empty());
}

}  // namespace
}  // namespace velmora
