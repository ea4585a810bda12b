/*
 * Checks the year file line by line, below the tables: the name made from the year, the header
 * test and the search for a section marker. The first tests go through files in a temporary
 * folder, the last one hands text straight to ZeilenLeser. A successful Suchen leaves the reader
 * just behind the marker, so the next Lies gives the section's title; a failed one has used up the
 * text.
 */
#include "import/jahresdatei.h"

#include <gtest/gtest.h>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;

TEST(Jahresdatei, Name) {
  EXPECT_EQ(DateiName(2000), "_2000.txt");
  EXPECT_EQ(DateiName(2026), "_2026.txt");
}

TEST(Jahresdatei, KopfzeileEntscheidetUeberGueltigkeit) {
  TempVerzeichnis ordner;
  struct Fall { std::string_view inhalt; bool gueltig; };
  const Fall faelle[] = {
      {"V2\r\n", true},  {"V10\r\nx\r\n", true}, {"V4", true},        {"V4\n", true},
      {"V1\r\n", false}, {"v4\r\n", false},     {"X4\r\n", false},   {"V\r\n", false},
      {"V4.0\r\n", false}, {"", false},         {"\x01\xff\xfe\x00V4", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(DatenDateiGueltig(ordner.Schreiben("_2001.txt", f.inhalt)), f.gueltig) << f.inhalt;
  EXPECT_FALSE(DatenDateiGueltig(ordner.Pfad() / "_1999.txt"));
  // A folder with a fitting name exists but has no header line to read, so existence alone must
  // not count as valid.
  std::filesystem::create_directory(ordner.Pfad() / "_2002.txt");
  EXPECT_FALSE(DatenDateiGueltig(ordner.Pfad() / "_2002.txt"));
}

TEST(Jahresdatei, AbschnittSuchenVergleichtGanzeZeileUndNichtDieLetzte) {
  TempVerzeichnis ordner;
  const auto datei = ordner.Schreiben("a.txt", "V4\n-SONNE- \n-sonne-\n-SONNE-\r\nTitel\nDaten\n-MOND-");
  const Jahresdatei jahresdatei(datei);
  ZeilenLeser leser = jahresdatei.Leser();
  EXPECT_TRUE(leser.Suchen("-SONNE-"));
  EXPECT_EQ(leser.Zeilennummer(), 4);
  EXPECT_EQ(leser.Lies(), "Titel");
  EXPECT_FALSE(leser.Suchen("-MOND-"));  // the marker is the file's last line
  EXPECT_TRUE(leser.Eof());
  EXPECT_EQ(leser.Lies(), "");
}

TEST(Jahresdatei, SuchenNurGanzeZeilenVorDerLetzten) {
  // Exactly one CR before the LF belongs to the line end; a second one stays in the line and
  // spoils the match. A marker with only a line end behind it still counts as the last line.
  struct Fall { std::string_view text; int zeile; };  // line of the marker, 0 = not found
  const Fall faelle[] = {
      {"-MOND-\nx", 1},           {"a\n-MOND-\r\nx", 2},   {"a\nx-MOND-\n-MOND-\nx", 3},
      {"a\n-MOND-\r\r\nx", 0},     {"a\n-MOND-", 0},          {"a\n-MOND-\r", 0},
      {"a\n-MOND-\n", 0},          {"a\n-MOND-\r\n", 0},      {"-MOND-x\n-MOND\nx", 0},
      {"a\nMOND-\n-MOND--\nx", 0}, {"", 0},
  };
  for (const auto& f : faelle) {
    ZeilenLeser leser(f.text);
    EXPECT_EQ(leser.Suchen("-MOND-"), f.zeile > 0) << f.text;
    if (f.zeile > 0) {
      EXPECT_EQ(leser.Zeilennummer(), f.zeile) << f.text;
      EXPECT_EQ(leser.Lies(), "x") << f.text;
    }
    EXPECT_TRUE(f.zeile > 0 || leser.Eof()) << f.text;
  }
}

}  // namespace
}  // namespace velmora
