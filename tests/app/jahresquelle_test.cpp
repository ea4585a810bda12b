#include "app/jahresquelle.h"

#include <gtest/gtest.h>

#include "import/leser.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;

constexpr const char* kZeile2 = "velmora-ephem --year 2001 --lat 52.52";

struct AblageTest : ::testing::Test {
  TempVerzeichnis arbeit, daten;
  Jahresablage ablage{arbeit.Pfad(), daten.Pfad()};
};

// The working folder first, then the data folder; a data file is made again when its line 2
// belongs to other settings, never when the working folder has one.
TEST_F(AblageTest, ArbeitsordnerVorDatenordner) {
  EXPECT_EQ(ablage.Datei(2001), daten / "_2001.txt");
  EXPECT_FALSE(ablage.Vorhanden(2001));
  EXPECT_TRUE(ablage.MussErzeugtWerden(2001, kZeile2));

  daten.Schreiben("_2001.txt", std::string("V4\r\n") + kZeile2 + "\r\nBerlin\r\n");
  EXPECT_TRUE(ablage.Vorhanden(2001));
  EXPECT_FALSE(ablage.MussErzeugtWerden(2001, kZeile2));
  EXPECT_TRUE(ablage.MussErzeugtWerden(2001, "velmora-ephem --year 2001 --lat 53.55"));
  daten.Schreiben("_2001.txt", "V4\n");  // cut short
  EXPECT_TRUE(ablage.MussErzeugtWerden(2001, kZeile2));

  arbeit.Schreiben("_2001.txt", "V4\n");
  EXPECT_EQ(ablage.Datei(2001), arbeit / "_2001.txt");
  EXPECT_TRUE(ablage.ImArbeitsordner(2001));
  EXPECT_FALSE(ablage.MussErzeugtWerden(2001, "irgendwas"));
}

// The missing-file message names the year, both folders and the ways out.
TEST_F(AblageTest, FehltText) {
  const std::string text = ablage.FehltText(2030);
  for (const std::string& teil : {std::string("_2030.txt für 2030 nicht gefunden"), arbeit.Pfad().string(),
                                  daten.Pfad().string(), std::string("Beobachtungsort…"), std::string("velmora-ephem")})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;

  EXPECT_EQ(Ordnerquelle(arbeit.Pfad()).FehltText(2030), kDateiFehlt);
}

}  // namespace
}  // namespace velmora
