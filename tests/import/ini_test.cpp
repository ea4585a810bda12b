/*
 * Parses one handwritten INI text and compares the whole result, so a surplus entry fails as
 * surely as a missing one.
 */
#include "import/ini.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Hand-written forms the reader takes as QSettings would.
TEST(Ini, GruppenWerteUndEscapes) {
  const Iniwerte w = IniZerlegen(
      "; Kommentar\r\n"
      "oben=1\r\n"
      "[General]\n"
      "auch=2\n"
      "[Ort]\n"
      "Name = \"Bad \\\"H\\xf6he\\\"\"  \n"
      "Breite=52,52\n"
      "Laenge= 13 , 4 \n"
      "Hoehe=\" 34 \"\n"
      "# noch ein Kommentar\n"
      "ohneGleich\n"
      "[GRF]\n"
      "Datum=@@2022\n"
      "Drift=@Variant(\\0\\0)\n"
      "Laenge=\\101\\tB\n"
      "Laenge=26\n");
  // Keys before the first group and under [General] carry no prefix; of the two Laenge lines in
  // [GRF] the later wins.
  const Iniwerte erwartet = {
      {"oben", "1"},         {"auch", "2"},        {"Ort/Name", "Bad \"H\xC3\xB6he\""},
      {"Ort/Breite", "52,52"}, {"Ort/Laenge", "13,4"}, {"Ort/Hoehe", " 34 "},
      {"GRF/Datum", "@2022"},  {"GRF/Drift", ""},      {"GRF/Laenge", "26"},
  };
  EXPECT_EQ(w, erwartet);
  // Read alone, since 26 replaces this value above: octal 101 is 65, the letter A.
  EXPECT_EQ(IniZerlegen("[A]\nx=\\101\\tB").at("A/x"), "A\tB");
  EXPECT_TRUE(IniLesen(std::filesystem::path("/gibt/es/nicht")).empty());
}

}  // namespace
}  // namespace velmora
