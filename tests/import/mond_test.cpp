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

// A Moon section from (date, rise, set) triples; the numbers are filled in.
MondTabelle LiesMondZeilen(std::initializer_list<std::array<const char*, 3>> tage) {
  std::string inhalt = "V4\r\n\r\nOrt\r\n-MOND-\r\nTitel\r\n";
  for (const auto& t : tage)
    inhalt += std::string(t[0]) + "\t" + t[1] + "\t" + t[2] + "\t0.5\t1850.2\t-10.1\t76.5\t380000\r\n";
  inhalt += "\r\n";
  TempVerzeichnis ordner;
  MondTabelle mond;
  Fehlerliste fehler;
  LiesMond(ordner.Schreiben("_2001.txt", inhalt), mond, fehler);
  return mond;
}

TEST(LiesMond, MorgenzeitenWandernInDieNachtDavor) {
  const MondTabelle m = LiesMondZeilen({{"04.03.2001", "10:00", "23:10"},
                                        {"05.03.2001", "00:40", "-"},
                                        {"06.03.2001", "11:30", "01:20"},
                                        {"07.03.2001", "12:10", "02:30"},
                                        {"08.03.2001", "13:00", "03:40"}});
  // The rise at 00:40 on 5 March belongs to the night of 4 March and replaces its 10:00;
  // 6 March's morning times move into 5 March.
  ASSERT_EQ(m.Anzahl(), 4);  // 8 March lost its set to 7 March: incomplete, dropped
  EXPECT_DOUBLE_EQ(m[1].Zeit(MondTag::Aufgang), 40.0 / 60);
  EXPECT_DOUBLE_EQ(m[1].Zeit(MondTag::Untergang), 23 + 10.0 / 60);
  EXPECT_DOUBLE_EQ(m[2].Zeit(MondTag::Aufgang), 11.5);
  EXPECT_DOUBLE_EQ(m[2].Zeit(MondTag::Untergang), 1 + 20.0 / 60);  // "-" overwritten
  EXPECT_FALSE(IstZeit(m[3].Zeit(MondTag::Aufgang)));
  EXPECT_DOUBLE_EQ(m[3].Zeit(MondTag::Untergang), 2.5);
  EXPECT_DOUBLE_EQ(m[4].Zeit(MondTag::Aufgang), 12 + 10.0 / 60);
  EXPECT_DOUBLE_EQ(m[4].Zeit(MondTag::Untergang), 3 + 40.0 / 60);
  EXPECT_DOUBLE_EQ(m[1].Beleuchtet, 0.5);
  EXPECT_DOUBLE_EQ(m[1].Groesse, 1850.2);
  EXPECT_DOUBLE_EQ(m[1].Helligkeit, -10.1);
  EXPECT_DOUBLE_EQ(m[1].ElongGrad, 76.5);
  EXPECT_DOUBLE_EQ(m[1].Abstand, 380000);
}

TEST(LiesMond, AbendzeitWirdVonMorgenzeitUeberschrieben) {
  const MondTabelle m = LiesMondZeilen({{"01.01.2001", "22:00", "14:00"},
                                        {"02.01.2001", "03:00", "15:00"},
                                        {"03.01.2001", "16:00", "15:30"}});
  ASSERT_EQ(m.Anzahl(), 3);
  EXPECT_DOUBLE_EQ(m[1].Zeit(MondTag::Aufgang), 3.0);
  EXPECT_FALSE(IstZeit(m[2].Zeit(MondTag::Aufgang)));  // a gap in the middle stays
}

TEST(LiesMond, KuerzenAmEnde) {
  // 12:00 in the last row counts as missing; trimming goes on while the new last row lacks one.
  EXPECT_EQ(LiesMondZeilen({{"01.01.2001", "13:00", "14:00"},
                            {"02.01.2001", "12:00", "15:00"},
                            {"03.01.2001", "16:00", "05:00"}})
                .Anzahl(),
            1);
  EXPECT_EQ(LiesMondZeilen({{"01.01.2001", "13:00", "14:00"}}).Anzahl(), 1);
  EXPECT_EQ(LiesMondZeilen({{"01.01.2001", "-", "14:00"}}).Anzahl(), 0);
}

TEST(LiesMond, OhneGueltigeDateiKeineMeldung) {
  TempVerzeichnis ordner;
  MondTabelle mond;
  Fehlerliste m;
  LiesMond(ordner.Pfad() / "_2001.txt", mond, m);
  EXPECT_TRUE(m.empty());
  LiesMond(ordner.Schreiben("_2001.txt", "V4\r\n\r\nOrt\r\n-SONNE-\r\n"), mond, m);
  EXPECT_EQ(TexteVon(m), Texte{kFalschesFormat});
  EXPECT_EQ(mond.Anzahl(), 0);
}

}  // namespace
}  // namespace velmora
