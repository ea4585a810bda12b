// The site's rules as the dialog and the settings file take a name and a height; the generator's
// and the options' wording is tested with them (jahr_erzeugen_test, tests/tools/ephem/programm_test).
#include "ephem/ortsangaben.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::ephem {
namespace {

TEST(Ortsangaben, NameNurMitZeichenDerJahresdatei) {
  EXPECT_EQ(FremdesZeichen("Köln – Dom €"), std::nullopt);  // Windows-1252 has the dash and the euro
  EXPECT_EQ(FremdesZeichen("Łódź"), "Ł");
  EXPECT_EQ(FremdesZeichen("Tokio 東京"), "東");
  EXPECT_EQ(FremdesZeichen("a\tb"), "\t");
  EXPECT_EQ(FremdesZeichen("a\xFF"), "\xFF");  // not UTF-8

  EXPECT_EQ(*OrtsnameLesen("  Bad Tölz "), "Bad Tölz");
  EXPECT_EQ(OrtsnameLesen(" ").Meldung(), "Bitte einen Namen für den Ort angeben.");
  EXPECT_EQ(OrtsnameLesen("Łódź").Meldung(), "Der Name enthält das Zeichen „Ł“, das die Jahresdatei nicht speichern kann.");
}

TEST(Ortsangaben, HoeheMitPunktOderKomma) {
  EXPECT_EQ(*HoeheLesen("34"), 34);
  EXPECT_EQ(*HoeheLesen(" -12,5 "), -12.5);
  EXPECT_EQ(*HoeheLesen("9000"), 9000);
  for (const std::string text : {"9001", "-501", "", "hoch", "1e3"})
    EXPECT_EQ(HoeheLesen(text).Meldung(), "Die Höhe muss eine Zahl zwischen -500 und 9000 Metern sein: " + text);
}

}  // namespace
}  // namespace velmora::ephem
