// Bad year files, the cases the field table of fehler_test.cpp leaves out: a malformed date or
// time in the sections it does not try, a moon number that is no number, and files that exist
// by name but cannot be read. Each bad line is put into the small fixture, so the message must
// name the fixture's own line number.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "import/leser.h"
#include "tests/import/alle_lesen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::AlleLesen;
using test::TempVerzeichnis;
using test::Texte;
using test::TexteVon;

std::vector<std::string> FixtureZeilen() {
  std::ifstream in(std::filesystem::path(VELMORA_FIXTURES) / "_2001.txt", std::ios::binary);
  std::vector<std::string> zeilen;
  for (std::string z; std::getline(in, z);) zeilen.push_back(z);
  return zeilen;
}


TEST(KaputteZeileImFixture, MeldungNenntAbschnittZeileUndFeld) {
  struct Fall {
    int zeile;  // 1-based line of the fixture that is replaced
    std::string text, marker, zitat;
    int planet, grf, jmonde;  // rows kept; the Jupiter reader stops at the first bad section
  };
  const Fall faelle[] = {
      {375, "0x.01.2001\t11:45\t00:40\t0.48\t1860.0\t-10.6\t88.0\t378000", "-MOND-", "„0x.01.2001“", 365, 2, 2},
      {743, "02.01.2001\t12:58\t21:22\t05:50\t-2.64\t46.0\t-147.2\t0.996\t4.29 AE", "-JUPITER-", "„4.29 AE“", 1, 0, 0},
      {743, "02.13.2001\t12:58\t21:22\t05:50\t-2.64\t46.0\t-147.2\t0.996\t4.29", "-JUPITER-", "„02.13.2001“", 1, 0, 0},
      {743, "02.01.2001\t12:58\t2x:22\t05:50\t-2.64\t46.0\t-147.2\t0.996\t4.29", "-JUPITER-", "„2x:22“", 1, 0, 0},
      {1111, "02.01.2001\t01:27\t21:1x", "-GRF-", "„21:1x“", 365, 1, 0},
      {1116, "02.1.2001\t22:40\t2\tBV\tEuropa\t01:05", "-JMONDE-", "„02.1.2001“", 365, 2, 1},
      {1116, "02.01.2001\t22:40\tII\tBV\tEuropa\t01:05", "-JMONDE-", "„II“", 365, 2, 1},
      // Windows-1252 in the file, UTF-8 in the message.
      {1116, "02.01.2001\t22:40\t2\tBV\tEuropa\tsp\xe4ter", "-JMONDE-", "„später“", 365, 2, 1},
  };
  TempVerzeichnis ordner;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    auto zeilen = FixtureZeilen();
    ASSERT_GE(zeilen.size(), static_cast<std::size_t>(f.zeile));
    zeilen[static_cast<std::size_t>(f.zeile - 1)] = f.text;
    std::ostringstream inhalt;
    for (const auto& z : zeilen) inhalt << z << '\n';
    const auto g = AlleLesen(ordner.Schreiben("_2001.txt", inhalt.str()));
    // A day-by-day section stopped early also says how many days it holds.
    const Texte meldungen = test::OhneTage(g->fehler);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(g->fehler.size(), f.marker == "-MOND-" || f.marker == "-JUPITER-" ? 2u : 1u);
    const std::string& m = meldungen[0];
    EXPECT_NE(m.find("Datei _2001.txt, Abschnitt " + f.marker + ", Zeile " + std::to_string(f.zeile) + ":"),
              std::string::npos) << m;
    EXPECT_NE(m.find(f.zitat), std::string::npos) << m;
    EXPECT_EQ(g->t.Sonne.Anzahl(), 365);
    EXPECT_EQ(g->t.Planet.Anzahl(), f.planet);
    EXPECT_EQ(g->t.Grf.Anzahl(), f.grf);
    EXPECT_EQ(g->t.JMonde.Anzahl(), f.jmonde);
  }
}

// A name that leads nowhere readable is a missing year file: the sun reader says so once, the
// others stay silent, and every table is empty.
TEST(UnlesbareDatei, WieEineFehlendeJahresdatei) {
  TempVerzeichnis ordner;
  const auto gut = ordner.Schreiben("gut.txt", "V4\r\n");
  std::filesystem::create_symlink(ordner.Pfad() / "fehlt.txt", ordner.Pfad() / "_2001.txt");
  const auto unterDatei = gut / "_2001.txt";  // a path through a file: not a folder
  const auto gesperrt = ordner.Schreiben("_2002.txt", std::string("V4\r\n\r\nOrt\r\n-SONNE-\r\n"));
  std::filesystem::permissions(gesperrt, std::filesystem::perms::none);
  std::vector<std::filesystem::path> dateien = {ordner.Pfad() / "_2001.txt", unterDatei};
  if (!std::ifstream(gesperrt)) dateien.push_back(gesperrt);  // root reads anyway
  for (const auto& datei : dateien) {
    SCOPED_TRACE(datei.string());
    const auto g = AlleLesen(datei);
    EXPECT_EQ(TexteVon(g->fehler), Texte{kDateiFehlt});
    EXPECT_EQ(g->t.Sonne.Anzahl() + g->t.Mond.Anzahl() + g->t.Planet.Anzahl(), 0);
  }
}

}  // namespace
}  // namespace velmora
