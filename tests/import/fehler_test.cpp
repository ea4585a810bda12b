// Bad year files: no crash, nothing written past a table, the rows before the fault kept, and one
// message that names the file, the line and the offending text.
#include <gtest/gtest.h>

#include "import/leser.h"
#include "tests/import/alle_lesen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;
using test::Texte;
using test::TexteVon;
using test::Zeilen;

const std::string kSonne = "01.01.2001\t08:17\t16:02\t07:37\t16:42\t06:53\t17:26\t06:13\t18:06";
const std::string kMond = "01.01.2001\t13:20\t23:00\t0.38\t1850.2\t-10.1\t76.5\t380000";
const std::string kPlanet = "01.01.2001\t13:02\t21:26\t05:54\t-2.64\t46.1\t-148.2\t0.996\t4.28";
const std::string kGrf = "01.01.2001\t19:40\t21:00";
const std::string kJMond = "01.01.2001\t18:12\t1\tD\tIo\t20:25";

// A whole file whose section `kaputt` has a good row, then `zeile`, then another good row.
std::string DateiMit(const std::string& kaputt, const std::string& zeile) {
  const auto abschnitt = [&](const std::string& marker, const std::string& gut) {
    // The damaged section gets `zeile` between two good rows; the other sections get three good
    // rows.
    const std::string zweite = marker == kaputt ? zeile : gut;
    return Zeilen({marker, "Titel", gut, zweite, gut, ""});
  };
  return Zeilen({"V4", "", "Ort"}) + abschnitt("-SONNE-", kSonne) + abschnitt("-MOND-", kMond) +
         abschnitt("-JUPITER-", kPlanet) + abschnitt("-GRF-", kGrf) + abschnitt("-JMONDE-", kJMond);
}

// Takes the content of a file, whereas test::AlleLesen takes its path. A string converts to a path
// implicitly, so content passed to the wrong one would compile and be taken for a file name. The
// tables are read before `ordner` is destroyed.
std::unique_ptr<test::Gelesen> AlleLesen(const std::string& inhalt) {
  TempVerzeichnis ordner;
  return test::AlleLesen(ordner.Schreiben("_2001.txt", inhalt));
}

// A marker other than the four named here counts the -JMONDE- rows, so a misspelt one gives the
// count of the wrong table.
int Anzahl(const Jahrestabellen& t, const std::string& marker) {
  if (marker == "-SONNE-") return t.Sonne.Anzahl();
  if (marker == "-MOND-") return t.Mond.Anzahl();
  if (marker == "-JUPITER-") return t.Planet.Anzahl();
  if (marker == "-GRF-") return t.Grf.Anzahl();
  return t.JMonde.Anzahl();
}

TEST(KaputteFelder, LeserHaeltAnDerZeileUndMeldetSie) {
  struct Fall { std::string marker, zeile, zitat; };
  // Longer than the 255 characters a field may have. The quote expected for it has no closing
  // mark, so a shortened quotation fits too.
  const std::string lang(300, '7');
  const Fall faelle[] = {
      {"-SONNE-", "3x.01.2001\t08:17\t16:02\t0\t0\t0\t0\t0\t0", "„3x.01.2001“"},
      {"-SONNE-", "02.01.2001\t08:17\t16:0x\t0\t0\t0\t0\t0\t0", "„16:0x“"},
      {"-MOND-", "02.01.2001\t13:20\t23:00\t0,3.8\t1\t1\t1\t1", "„0,3.8“"},
      {"-MOND-", "02.01.2001\t1:20\t23:00\t0.3\t1\t1\t1\t1", "„1:20“"},
      {"-JUPITER-", "02.01.2001\t13:02\t21:26\t05:54\tviel\t46\t-148\t1\t4", "„viel“"},
      {"-JUPITER-", "02.01.2001\t13:02\t21:26\t05:54\t" + lang + "\t46\t-148\t1\t4", "„7777"},
      {"-GRF-", "2.01.2001\t19:40", "„2.01.2001“"},
      {"-JMONDE-", "02.01.2001\t18:12\t256\tD\tIo\t20:25", "„256“"},
      {"-JMONDE-", "02.01.2001\t18:12\t-1\tD\tIo\t20:25", "„-1“"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.marker + " " + f.zeile.substr(0, 40));
    const auto e = AlleLesen(DateiMit(f.marker, f.zeile));
    // So few days also bring count messages; without them exactly one message, that for the bad
    // row, may remain.
    const Texte meldungen = test::OhneTage(e->fehler);
    ASSERT_EQ(meldungen.size(), 1u);
    const std::string& m = meldungen[0];
    EXPECT_NE(m.find("_2001.txt"), std::string::npos) << m;
    EXPECT_NE(m.find("Abschnitt " + f.marker), std::string::npos) << m;
    EXPECT_NE(m.find(f.zitat), std::string::npos) << m;
    // The bad line is the second data line of its section: the row before it stays.
    EXPECT_EQ(Anzahl(e->t, f.marker), 1) << m;
  }
}

TEST(KaputteFelder, ZeilennummerInDerMeldung) {
  const auto e = AlleLesen(DateiMit("-SONNE-", "kaputt"));
  const Texte meldungen = test::OhneTage(e->fehler);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("Zeile 7:"), std::string::npos) << meldungen[0];
  EXPECT_NE(meldungen[0].find("ungültiges Datum"), std::string::npos);
}

TEST(Ueberlauf, UeberzaehligeZeilenWerdenVerworfenUndEinmalGemeldet) {
  std::string sonne = Zeilen({"V4", "", "Ort", "-SONNE-", "Titel"});
  // Repeated dates are accepted, so copies of one row are enough to fill the table.
  for (int i = 0; i < 500; ++i) sonne += kSonne + "\r\n";
  // The leading blank line ends the sun section. No -MOND- section follows, which gives the second
  // message below.
  std::string ereignisse = Zeilen({"", "-JUPITER-", "Titel", kPlanet, "", "-GRF-", "Titel", kGrf,
                                   "", "-JMONDE-", "Titel"});
  for (int i = 0; i < 1000; ++i) ereignisse += kJMond + "\r\n";
  const auto e = AlleLesen(sonne + ereignisse);
  EXPECT_EQ(e->t.Sonne.Anzahl(), 367);  // one row stays free for the copy of the last
  EXPECT_EQ(e->t.JMonde.Anzahl(), 400);
  const Texte meldungen = test::OhneTage(e->fehler);
  // The messages come in the order in which test::AlleLesen calls the readers. 133 surplus sun
  // rows and 600 surplus events bring one message each.
  ASSERT_EQ(meldungen.size(), 3u);  // sun overflow, missing Moon section, event overflow
  EXPECT_NE(meldungen[0].find("mehr als 367 Datenzeilen"), std::string::npos);
  EXPECT_EQ(meldungen[1], kFalschesFormat);
  EXPECT_NE(meldungen[2].find("mehr als 400 Datenzeilen"), std::string::npos);
}

TEST(SeltsameDateien, WerdenWieUngueltigeBehandelt) {
  std::string binaer;
  // 37 is odd, so each run of 256 bytes holds every byte value once, NUL, CR and LF among them; it
  // begins 0, 37, 74.
  for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 37) & 0xFF);
  const std::string nurCr = "V4\r\rOrt\r-SONNE-\rTitel\r" + kSonne + "\r";
  // The row of 10,485,760 characters comes before the good one, which stays unread: hence 0 sun
  // rows in the table below.
  const std::string langeZeile = "V4\r\n\r\nOrt\r\n-SONNE-\r\nTitel\r\n" +
                                 std::string(10 << 20, 'x') + "\r\n" + kSonne + "\r\n\r\n";
  struct Fall { std::string name, inhalt; int sonne; std::string meldung; };
  const Fall faelle[] = {
      {"leer", "", 0, kDateiFehlt},
      {"binaer", binaer, 0, kDateiFehlt},
      {"nur CR", nurCr, 0, kDateiFehlt},  // one long line: its header is no valid version
      {"10 MB", langeZeile, 0, "Feld länger als 255 Zeichen"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = AlleLesen(f.inhalt);
    ASSERT_FALSE(e->fehler.empty());
    // Only the first message is compared, that of the sun reader; the readers called after it can
    // add their own.
    EXPECT_NE(e->fehler[0].Meldung.find(f.meldung), std::string::npos) << e->fehler[0].Meldung;
    EXPECT_EQ(e->t.Sonne.Anzahl(), f.sonne);
  }
}

TEST(SeltsameDateien, OrdnerMitDemNamenDerJahresdatei) {
  TempVerzeichnis ordner;
  // On Linux a directory can be opened like a file and fails only when it is read, so a successful
  // open does not prove a year file. The expected message is the one for a missing file.
  std::filesystem::create_directory(ordner.Pfad() / "_2001.txt");
  SonnenTabelle sonne;
  std::string ort;
  Fehlerliste m;
  LiesDaemmerung(ordner.Pfad() / "_2001.txt", sonne, ort, m);
  EXPECT_EQ(TexteVon(m), Texte{kDateiFehlt});
}

}  // namespace
}  // namespace velmora
