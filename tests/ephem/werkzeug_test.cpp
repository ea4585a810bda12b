// velmora-ephem from its command line to a file that our own readers take without a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "import/leser.h"
#include "tests/support/testdateien.h"
#include "ephem/jahresrechnung.h"
#include "tools/ephem/programm.h"

namespace velmora::ephem {
namespace {

using test::TempVerzeichnis;

// Binary mode keeps CR LF as it is in the file. A missing file gives an empty string, just as an
// empty one does.
std::string Inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

// Runs the tool inside the test process and hands back its status: 0 for a written file, 1 for an
// existing file left alone, 2 for refused arguments. The output is copied out only when the caller
// passes a string.
int Ausfuehren(std::vector<std::string> argumente, std::string* meldungen = nullptr) {
  std::ostringstream aus;
  const int status = EphemAusfuehren(argumente, aus, false);
  if (meldungen) *meldungen = aus.str();
  return status;
}

std::vector<std::string> Koepenick(const std::filesystem::path& ausgabe) {
  return {"--year", "2026",          "--lat", "52.45",  "--lon",
          "13.58",  "--height",      "34",    "--name", "Sternwarte Köpenick",
          "--out",  ausgabe.string()};
}

TEST(Werkzeug, JahresdateiBestehtUnsereLeserOhneMeldung) {
  TempVerzeichnis dir;
  const auto datei = dir.Pfad() / "_2026.txt";
  ASSERT_EQ(Ausfuehren(Koepenick(datei)), 0);

  Fehlerliste meldungen;
  std::string ort;
  SonnenTabelle sonne;
  LiesDaemmerung(datei, sonne, ort, meldungen);
  // The site text is derived from the decimals in Koepenick: 0.45° is 27', and 0.58° is 34.8',
  // which rounds to 35'.
  EXPECT_EQ(ort, "Sternwarte Köpenick (52°27' N, 13°35' O, 34 m)");
  EXPECT_EQ(sonne.Anzahl(), 365);
  MondTabelle mond;
  LiesMond(datei, mond, meldungen);
  EXPECT_GE(mond.Anzahl(), 360);  // the reader drops the last incomplete nights
  for (int objekt = 1; objekt <= 8; ++objekt) {
    // Fresh tables for each object, so that rows of the planet before cannot count towards this
    // one.
    Jahrestabellen t;
    LiesPlanet(datei, objekt, t, meldungen);
    EXPECT_EQ(t.Planet.Anzahl(), 365) << kObjektNamen[objekt];
    if (objekt != kJupiter) continue;
    EXPECT_GT(t.Grf.Anzahl(), 100);
    // A good Jupiter year: more observable phenomena than the reader holds.
    EXPECT_EQ(t.JMonde.Anzahl(), static_cast<int>(kHoechstensJMondZeilen));
    // The table counts from 1, so the loop starts at 2 to have a predecessor. Equal dates pass,
    // since one night can bring several phenomena.
    for (int i = 2; i <= t.JMonde.Anzahl(); ++i)
      EXPECT_LE(t.JMonde[i - 1].Datum, t.JMonde[i].Datum);
  }
  // The readers above all added to this one list. front() is evaluated only when the check fails,
  // so not on an empty list.
  EXPECT_TRUE(meldungen.empty()) << meldungen.front().Meldung;

  const std::string text = Inhalt(datei);
  EXPECT_EQ(text.rfind("V4\r\nvelmora-ephem --year 2026 --lat 52.45 --lon 13.58 ", 0), 0u);
  std::size_t zeilen = 0;
  // A lone LF fails. The assertion ends the test at the first one; otherwise a file with wrong
  // line ends would report line after line.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++zeilen;
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "Zeile " << zeilen;
    }
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");  // every section ends with a blank line

  // The same arguments give the same bytes, and nothing is left beside the file.
  const auto zweite = dir.Pfad() / "zweite.txt";
  // A name without a year is accepted. Equal bytes also show that the output path does not get
  // into the file.
  ASSERT_EQ(Ausfuehren(Koepenick(zweite)), 0);
  EXPECT_EQ(Inhalt(zweite), text);
  // The two entries are the two year files; a temporary file left behind would make three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 2);
}

TEST(Werkzeug, UngueltigeAngabenWerdenAbgelehntOhneEtwasZuSchreiben) {
  TempVerzeichnis dir;
  const std::vector<std::vector<std::string>> faelle = {
      {"--year", "1996", "--lat", "52", "--lon", "13"},
      {"--year", "2101", "--lat", "52", "--lon", "13"},
      {"--year", "2026.5", "--lat", "52", "--lon", "13"},
      {"--year", "2026", "--lat", "90.5", "--lon", "13"},
      {"--year", "2026", "--lat", "52", "--lon", "-180.01"},
      {"--year", "2026", "--lat", "52", "--lon", "13O"},
      {"--year", "2026", "--lon", "13"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--height"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "400@2025-01-01"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "60@2025-02-30+1.5"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "0@2026-01-01+1e308"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--grs", "0@2026-01-01-10.5"},
      {"--year", "2027", "--lat", "52", "--lon", "13"},  // into _2026.txt
      {"--year", "2026", "--lat", "52", "--lon", "13", "--out", (dir / "_2027.TXT").string()},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--name", "東京"},
      {"--year", "2026", "--lat", "52", "--lon", "13", "--tz", "1"},
  };
  for (auto argumente : faelle) {
    // Cases without --out get _2026.txt, which is what makes the 2027 case a mismatch. The case
    // ending in --height then has --out in the place of its value.
    if (std::find(argumente.begin(), argumente.end(), "--out") == argumente.end())
      argumente.insert(argumente.end(), {"--out", (dir.Pfad() / "_2026.txt").string()});
    std::string meldungen;
    // Index 5 exists even in the shortest case: four arguments plus the two added above.
    EXPECT_EQ(Ausfuehren(argumente, &meldungen), 2) << argumente[1] << " " << argumente[5];
    EXPECT_NE(meldungen.find("velmora-ephem: "), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Pfad()));
}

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
  // Still one entry: the old file is replaced under its name, with no backup or temporary file
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 1);
}

}  // namespace
}  // namespace velmora::ephem
