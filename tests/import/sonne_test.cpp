/*
 * Checks how LiesDaemmerung reads the location line and the -SONNE- section into the sun table.
 * Most tests build a small file from lines, read it and compare rows, location and messages. The
 * location is taken even when the section turns out to be missing, and only an unreadable file
 * leaves it alone. After the last row the table holds a copy of it that Anzahl does not count.
 */
#include <gtest/gtest.h>

#include "import/leser.h"
#include "tests/import/alle_lesen.h"
#include "sky/tagesnummer.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;
using test::Texte;
using test::TexteVon;
using test::Zeilen;

struct SonneGelesen {
  SonnenTabelle sonne;
  // A text no file contains, so a test can tell an untouched location from one that was read.
  std::string ort = "vorher";
  Fehlerliste fehler;
};

SonneGelesen Lies(const std::string& inhalt, const std::string& name = "_2001.txt") {
  TempVerzeichnis ordner;
  SonneGelesen g;
  LiesDaemmerung(ordner.Schreiben(name, inhalt), g.sonne, g.ort, g.fehler);
  return g;
}

TEST(LiesDaemmerung, LiestZeilenUndKopiertDieLetzte) {
  SonneGelesen g;
  LiesDaemmerung(std::filesystem::path(VELMORA_FIXTURES) / "_2001.txt", g.sonne, g.ort, g.fehler);
  EXPECT_TRUE(g.fehler.empty());
  EXPECT_EQ(g.ort, "Berlin (52°31' N, 13°24' O)");  // Windows-1252 degree sign as UTF-8
  ASSERT_EQ(g.sonne.Anzahl(), 365);
  EXPECT_EQ(g.sonne[1].Datum, 109880);
  EXPECT_DOUBLE_EQ(g.sonne[1].Zeit(SonnenTag::Aufgang), 8 + 17.0 / 60);
  EXPECT_DOUBLE_EQ(g.sonne[1].Zeit(SonnenTag::AstronomischEnde), 18 + 6.0 / 60);
  // Index 366 lies one past the count and repeats the last day, so a look at the day after the
  // last row finds valid data.
  EXPECT_EQ(g.sonne[366].Datum, g.sonne[365].Datum);
  EXPECT_EQ(g.sonne[366].Zeiten, g.sonne[365].Zeiten);
}

TEST(LiesDaemmerung, FehlendeZeitenSindKeineZeitenUndZusatzfelderStoerenNicht) {
  const auto g = Lies(Zeilen({"V4", "", "Ort", "-SONNE-", "Titel",
                              "01.06.2001\t04:43\t21:33\t-\tNone\t-\t-\t-\t-\tmehr\t", ""}));
  ASSERT_EQ(g.sonne.Anzahl(), 1);
  EXPECT_DOUBLE_EQ(g.sonne[1].Zeit(SonnenTag::Untergang), 21.55);
  // The loop relies on the six twilight indices following one another without a gap.
  for (int i = SonnenTag::BuergerlichBeginn; i <= SonnenTag::AstronomischEnde; ++i)
    EXPECT_FALSE(IstZeit(g.sonne[1].Zeit(i))) << i;
  EXPECT_EQ(g.sonne[2].Datum, g.sonne[1].Datum);
}

TEST(LiesDaemmerung, MeldungenBeiFehlenderDateiUndFalschemFormat) {
  TempVerzeichnis ordner;
  SonneGelesen fehlt;
  LiesDaemmerung(ordner.Pfad() / "_2001.txt", fehlt.sonne, fehlt.ort, fehlt.fehler);
  EXPECT_EQ(TexteVon(fehlt.fehler), Texte{kDateiFehlt});
  EXPECT_EQ(fehlt.ort, "vorher");  // the location keeps its text

  const auto ohneMarker = Lies(Zeilen({"V4", "", "Ort", "-MOND-", "Titel", "x", ""}));
  EXPECT_EQ(TexteVon(ohneMarker.fehler), Texte{kFalschesFormat});
  EXPECT_EQ(ohneMarker.ort, "Ort");

  // The first data line is the file's last line: reported, and not stored.
  const auto eineZeile =
      Lies(Zeilen({"V4", "", "Ort", "-SONNE-", "Titel", "01.01.2001\t08:17\t16:02\t-\t-\t-\t-\t-\t-"}));
  EXPECT_EQ(TexteVon(eineZeile.fehler), Texte{kFalschesFormat});
  EXPECT_EQ(eineZeile.sonne.Anzahl(), 0);

  // The line of blanks and a TAB already ends the section, so there are no rows. As another line
  // follows it, the format counts as right and only the number of days is reported.
  const auto ohneDaten = Lies(Zeilen({"V4", "", "Ort", "-SONNE-", "Titel", "  \t", "-MOND-"}));
  EXPECT_EQ(TexteVon(ohneDaten.fehler), Texte{"Datei _2001.txt, Abschnitt -SONNE-: nur 0 von 365 Tagen"});
  EXPECT_EQ(ohneDaten.sonne.Anzahl(), 0);
}

TEST(LiesDaemmerung, AbschnittEndetAnLeerzeileOderDateiende) {
  const std::string zeile = "01.01.2001\t08:17\t16:02\t-\t-\t-\t-\t-\t-   ";  // trailing blanks
  const auto mitLf = Lies("V4\n\nOrt\n-SONNE-\nTitel\n" + zeile + "\n" + zeile + "\n");
  EXPECT_EQ(test::OhneTage(mitLf.fehler), Texte{});
  EXPECT_EQ(mitLf.sonne.Anzahl(), 2);  // the end of the file ends the section, last row kept

  // The same row again behind the blank line must not be read, which leaves one.
  const auto leerzeile = Lies(Zeilen({"V4", "", "Ort", "-SONNE-", "Titel", zeile, " \t ", zeile}));
  EXPECT_EQ(leerzeile.sonne.Anzahl(), 1);
}

TEST(LiesDaemmerung, DreihundertsechsundsechzigZeilen) {
  std::string inhalt = Zeilen({"V4", "", "Ort", "-SONNE-", "Titel"});
  for (int d = 0; d < 366; ++d) {
    // Days stop at 28 so that every date exists in any month. The months wrap round: d = 335 gives
    // 28.12., d = 336 gives 01.01. again, and repeated dates are accepted.
    const int tag = d % 28 + 1, monat = d / 28 % 12 + 1;
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, "%02d.%02d.2000\t08:00\t16:00\t-\t-\t-\t-\t-\t-\r\n", tag, monat);
    inhalt += zeile;
  }
  inhalt += "\r\n";
  // The file is named for a leap year, where 366 rows are the full number and bring no message.
  const auto g = Lies(inhalt, "_2000.txt");
  EXPECT_TRUE(g.fehler.empty());
  EXPECT_EQ(g.sonne.Anzahl(), 366);
  // Even a leap year leaves room for the copy behind its last row.
  EXPECT_EQ(g.sonne[367].Datum, g.sonne[366].Datum);
}

}  // namespace
}  // namespace velmora
