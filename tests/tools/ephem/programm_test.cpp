// velmora-ephem from its command line to a file that our own readers take without a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "import/leser.h"
#include "tests/support/testdateien.h"
#include "ephem/jahresrechnung.h"
#include "tools/ephem/optionen.h"
#include "tools/ephem/programm.h"

namespace velmora::ephem {
namespace {

using test::Inhalt;
using test::TempVerzeichnis;


// Runs the ephemeris tool inside the test process and checks its exit status, its messages and the
// year file it writes. Ausfuehren passes the arguments on, hands the message stream to the caller
// and drops the ordinary output; Koepenick supplies one complete set of arguments in which just
// the output path varies. The accepted forms go straight to OptionenLesen, so no year is computed
// for them. Tests that name an output file put it in a TempVerzeichnis, which starts empty, so
// they can count what a run left behind. Expected statuses are 0 for success, 1 for a file already
// there and 2 for refused arguments.
int Ausfuehren(std::vector<std::string> argumente, std::string* meldungen = nullptr) {
  std::ostringstream aus;
  std::ostringstream ausgabe;
  const int status = EphemAusfuehren(argumente, ausgabe, aus, false);
  if (meldungen) *meldungen = aus.str();
  return status;
}

// Gives neither --grs nor --force: without the first the default spot position applies and brings
// the warning the first test expects, and the second is added by the overwrite test itself.
std::vector<std::string> Koepenick(const std::filesystem::path& ausgabe) {
  return {"--year", "2026",          "--lat", "52.45",  "--lon",
          "13.58",  "--height",      "34",    "--name", "Sternwarte Köpenick",
          "--out",  ausgabe.string()};
}

// Follows one file through the readers: twilight, moon, then Mercury to Pluto. They share one
// message list, so a complaint from an early reader still shows at the end.
TEST(Werkzeug, JahresdateiBestehtUnsereLeserOhneMeldung) {
  TempVerzeichnis dir;
  const auto datei = dir.Pfad() / "_2026.txt";
  std::string bericht;
  ASSERT_EQ(Ausfuehren(Koepenick(datei), &bericht), 0);
  // The default spot position dates from 2022: a warning, then the one line of success.
  EXPECT_EQ(bericht.rfind("velmora-ephem: Warnung: Die Position des Großen Roten Flecks (--grs "
                          "26@2022-11-01+2.0) liegt mehr als ein Jahr vor 2026", 0), 0u) << bericht;
  // The warning fills the first line, so the success line begins after the first line break.
  const std::string erfolg = bericht.substr(bericht.find('\n') + 1);
  // The site is shown in whole minutes: 0.45° × 60 = 27' for the latitude, and 0.58° × 60 = 34.8',
  // rounded to 35', for the longitude. rfind from position 0 tests the beginning only, so the text
  // after it stays open.
  EXPECT_EQ(erfolg.rfind("velmora-ephem: " + datei.string() + " geschrieben: Sternwarte Köpenick "
                         "(52°27' N, 13°35' O, 34 m), Jahr 2026, 400 Ereignisse der Jupitermonde, ", 0), 0u)
      << erfolg;
  EXPECT_NE(erfolg.find(" weitere weggelassen (die Datei fasst höchstens 400; "), std::string::npos);

  Fehlerliste meldungen;
  std::string ort;
  SonnenTabelle sonne;
  LiesDaemmerung(datei, sonne, ort, meldungen);
  EXPECT_EQ(ort, "Sternwarte Köpenick (52°27' N, 13°35' O, 34 m)");
  // 2026 is no leap year: one row a day makes 365.
  EXPECT_EQ(sonne.Anzahl(), 365);
  MondTabelle mond;
  LiesMond(datei, mond, meldungen);
  EXPECT_GE(mond.Anzahl(), 360);  // the reader drops the last incomplete nights
  for (int nummer = Nummer(Objekt::Merkur); nummer <= Nummer(Objekt::Pluto); ++nummer) {
    const Objekt objekt = *ObjektVonNummer(nummer);
    // Fresh tables for each object, so that the counts below are those of a single read.
    Jahrestabellen t;
    LiesPlanet(datei, AngabeVon(objekt), t, meldungen);
    EXPECT_EQ(t.Planet.Anzahl(), 365) << Name(objekt);
    if (objekt != Objekt::Jupiter) continue;
    EXPECT_GT(t.Grf.Anzahl(), 100);
    // A good Jupiter year: more observable phenomena than the reader holds.
    EXPECT_EQ(t.JMonde.Anzahl(), static_cast<int>(kHoechstensJMondZeilen));
    // Rows count from 1, so the comparison starts at row 2 and looks back. Equal dates pass; a
    // step back in time does not.
    for (int i = 2; i <= t.JMonde.Anzahl(); ++i)
      EXPECT_LE(t.JMonde[i - 1].Datum, t.JMonde[i].Datum);
  }
  // The streamed front() is evaluated only when the expectation fails, that is when the list has
  // an entry.
  EXPECT_TRUE(meldungen.empty()) << meldungen.front().Meldung;

  const std::string text = Inhalt(datei);
  EXPECT_EQ(text.rfind("V4\r\nvelmora-ephem --year 2026 --lat 52.45 --lon 13.58 ", 0), 0u);
  std::size_t zeilen = 0;
  // Each LF needs a CR before it. The test i > 0 comes first because i is unsigned and i - 1 would
  // wrap at the start of the text.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++zeilen;
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "Zeile " << zeilen;
    }
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");  // every section ends with a blank line

  // The same arguments give the same bytes, and nothing is left beside the file.
  const auto zweite = dir.Pfad() / "zweite.txt";
  // This file differs from the first in its path alone, so equal bytes also mean that the output
  // path does not get into the command line kept in the header.
  ASSERT_EQ(Ausfuehren(Koepenick(zweite)), 0);
  EXPECT_EQ(Inhalt(zweite), text);
  // The two year files and nothing else: a leftover temporary file would make it three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 2);
}

// The site as people write it: decimal point or comma, degrees and minutes, a hemisphere letter.
TEST(Werkzeug, AngenommeneFormen) {
  // Minutes and seconds add up as fractions: 53°33' is 53 + 33/60 = 53.55, and 18°25′30″ is 18 +
  // 25/60 + 30/3600 = 18.425. S and W make the value negative, E and O both mean east, and a
  // missing --height gives 0. The years 1997 and 2100, the longitude -180 and the height 9000 are
  // limits that still count as valid.
  const struct {
    std::vector<std::string> argumente;
    double breite, laenge, hoehe;
    int jahr;
  } faelle[] = {
      {{"--year", "2027", "--lat", "53,55", "--lon", "9.99"}, 53.55, 9.99, 0, 2027},
      {{"--year=2027", "--lat=53.55N", "--lon=9.99E"}, 53.55, 9.99, 0, 2027},
      {{"--year", "2027", "--lat", "53°33'", "--lon", "W 3.2", "--height", "12,5"}, 53.55, -3.2, 12.5, 2027},
      {{"--year", "1997", "--lat", "-33.9", "--lon", "18°25′30″ O", "--height=-20"}, -33.9, 18.425, -20, 1997},
      {{"--year", "2100", "--lat", "33.9 S", "--lon", "-180", "--height", "9000"}, -33.9, -180, 9000, 2100},
  };
  for (const auto& f : faelle) {
    const auto o = OptionenLesen(f.argumente);
    ASSERT_TRUE(o) << f.argumente[3] << ": " << o.Meldung();
    EXPECT_EQ(o->Angaben.Jahr, f.jahr);
    // A tolerance, because a sum of degree fractions need not hit the same double as the decimal
    // literal.
    EXPECT_NEAR(o->Angaben.Ort.Breite, f.breite, 1e-9) << f.argumente[3];
    EXPECT_NEAR(o->Angaben.Ort.Laenge, f.laenge, 1e-9) << f.argumente[3];
    EXPECT_DOUBLE_EQ(o->Angaben.Ort.Hoehe, f.hoehe);
  }
  // Either switch is enough alone, although --year, --lat and --lon are required otherwise.
  for (const char* schalter : {"--help", "--version"}) {
    const auto o = OptionenLesen({schalter});
    ASSERT_TRUE(o) << schalter;
    EXPECT_TRUE(o->Hilfe || o->Version);
  }
}

// Refused: exit 2, one line that names the option, the text and why, then the synopsis, and
// nothing written.
TEST(Werkzeug, AbgelehnteFormen) {
  TempVerzeichnis dir;
  const auto ziel = (dir.Pfad() / "_2026.txt").string();
  // The message is compared as a beginning, so a row may stop early, as those ending in „erwartet“
  // do. The rows with a bad year also carry an output name for 2026, so the year itself has to be
  // refused before it is compared with the file name.
  const struct {
    std::vector<std::string> argumente;
    std::string meldung;  // the first line without "velmora-ephem: "
  } faelle[] = {
      {{"--year", "1996", "--lat", "52", "--lon", "13"}, "--year „1996“: das Jahr liegt nicht zwischen 1997 und 2100."},
      {{"--year", "2101", "--lat", "52", "--lon", "13"}, "--year „2101“: das Jahr liegt nicht zwischen 1997 und 2100."},
      {{"--year", "2026.5", "--lat", "52", "--lon", "13"}, "--year „2026.5“: keine ganze Zahl."},
      {{"--year", "zwei", "--lat", "52", "--lon", "13"}, "--year „zwei“: keine Zahl."},
      {{"--year", "2026", "--lat", "90.5", "--lon", "13"}, "--lat „90.5“: die Breite liegt zwischen 90° S und 90° N (-90 bis 90)."},
      {{"--year", "2026", "--lat", "52", "--lon", "-180.01"}, "--lon „-180.01“: die Länge liegt zwischen 180° W und 180° O (-180 bis 180)."},
      {{"--year", "2026", "--lat", "abc", "--lon", "13"}, "--lat „abc“: keine Zahl."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--height", "abc"}, "--height „abc“: keine Zahl."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--height", "9001"}, "--height „9001“: die Höhe liegt nicht zwischen -500 und 9000 Metern."},
      {{"--year", "2026", "--lon", "13"}, "--year, --lat und --lon müssen angegeben werden."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--out", ziel, "--height"}, "--height erwartet einen Wert: --height M."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "400@2025-01-01"}, "--grs „400@2025-01-01“: erwartet LAENGE@JJJJ-MM-TT[+DRIFT]"},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "60@2025-02-30+1.5"}, "--grs „60@2025-02-30+1.5“: erwartet"},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "0@2026-01-01+1e308"}, "--grs „0@2026-01-01+1e308“: erwartet"},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "0@2026-01-01-10.5"}, "--grs „0@2026-01-01-10.5“: erwartet"},
      {{"--year", "2027", "--lat", "52", "--lon", "13", "--out", ziel}, "Die Ausgabedatei _2026.txt ist nach dem Jahr 2026 benannt, berechnet wird aber 2027."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--name", "東京"}, "--name „東京“: enthält Zeichen, die es in Windows-1252 nicht gibt."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--tz", "1"}, "Unbekannte Option „--tz“; --help zeigt alle Optionen."},
      {{"--year", "2026", "--lat", "52", "--lon", "13", "--force=ja"}, "--force nimmt keinen Wert, gegeben war „ja“."},
  };
  // A copy, since the arguments may be extended below.
  for (auto f : faelle) {
    // Rows without --out get one in the temporary folder, so that a row accepted by mistake would
    // leave its file where the last check sees it. The row with the missing value brings its own
    // --out in front: appended here, it would stand after --height, which has to come last.
    if (std::find(f.argumente.begin(), f.argumente.end(), "--out") == f.argumente.end())
      f.argumente.insert(f.argumente.end(), {"--out", ziel});
    std::string meldungen;
    EXPECT_EQ(Ausfuehren(f.argumente, &meldungen), 2) << f.meldung;
    EXPECT_EQ(meldungen.rfind("velmora-ephem: " + f.meldung, 0), 0u) << meldungen;
    // Without a line break find gives npos, and npos + 1 is 0: the comparison then meets the
    // "velmora-ephem: " prefix and fails, as it should. 22 is the length of the expected text with
    // its final blank.
    const auto zeile2 = meldungen.find('\n') + 1;
    EXPECT_EQ(meldungen.compare(zeile2, 22, "Aufruf: velmora-ephem "), 0) << meldungen;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Pfad()));
}

// Every option the parser takes is in --help and the synopsis.
TEST(Werkzeug, HilfeNenntJedeOption) {
  const Programmtext& p = EphemProgramm();
  // Called directly, because Ausfuehren discards the stream the help goes to. Help is ordinary
  // output with status 0, and the message stream stays empty.
  std::ostringstream aus, meldungen;
  EXPECT_EQ(EphemAusfuehren({"--help"}, aus, meldungen, false), 0);
  EXPECT_TRUE(meldungen.str().empty());
  const std::string hilfe = aus.str(), aufruf = Aufruf(p);
  for (const Option& o : p.Optionen) {
    // The two blanks look for the name as an indented entry, not merely as a mention within a
    // sentence.
    EXPECT_NE(hilfe.find("  " + std::string(o.Name)), std::string::npos) << o.Name;
    EXPECT_NE(aufruf.find(std::string(o.Name)), std::string::npos) << o.Name;
  }
  for (const char* s : {"--help", "--version", "Beispiele:", "Exit-Status:"})
    EXPECT_NE(hilfe.find(s), std::string::npos) << s;
}

// The refusal has status 1, not 2: the arguments are valid, but the target exists. The message has
// to name the option that helps, and the old bytes must survive.
TEST(Werkzeug, VorhandeneDateiWirdNurMitForceErsetzt) {
  TempVerzeichnis dir;
  const auto datei = dir.Schreiben("_2026.txt", "alt\r\n");
  std::string meldungen;
  EXPECT_EQ(Ausfuehren(Koepenick(datei), &meldungen), 1);
  EXPECT_NE(meldungen.find("--force"), std::string::npos);
  EXPECT_EQ(Inhalt(datei), "alt\r\n");

  auto argumente = Koepenick(datei);
  argumente.push_back("--force");
  EXPECT_EQ(Ausfuehren(argumente), 0);
  EXPECT_EQ(Inhalt(datei).rfind("V4\r\n", 0), 0u);
  // Still one file: the new year took the place of the old content, with no backup or temporary
  // file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 1);
}

}  // namespace
}  // namespace velmora::ephem
