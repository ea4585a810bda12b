// GrsAngabe: the one text form written and read back, what people type for it, the three parts
// of the settings file and the site dialog, and the refusals with their German texts.
#include "sky/grs_angabe.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(GrsAngabe, TextUndZurueck) {
  const struct {
    GrsAngabe grs;
    const char* text;
  } faelle[] = {
      {kGrsVorgabe, "26@2022-11-01+2.0"},
      {{311.5, 2025, 3, 31, -1.5}, "311.5@2025-03-31-1.5"},
      {{0, 2024, 2, 29, 0}, "0@2024-02-29+0.0"},
      {{360, 1, 1, 1, 10}, "360@0001-01-01+10.0"},
      {{60.125, 2026, 12, 31, -0.25}, "60.125@2026-12-31-0.25"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(GrsText(f.grs), f.text);
    const auto zurueck = GrsLesen(f.text);
    ASSERT_TRUE(zurueck) << zurueck.Meldung();
    EXPECT_EQ(*zurueck, f.grs) << f.text;
  }
}

// Other spellings of the same setting read as its value (and are written in the one form).
TEST(GrsAngabe, SchreibweisenDerNutzer) {
  const struct {
    const char* text;
    GrsAngabe grs;
  } faelle[] = {
      {"26,5@2022-11-01+2", {26.5, 2022, 11, 1, 2}},
      {"26@2022-11-01", {26, 2022, 11, 1, 0}},
      {"+26.0@2022-11-01+2.00", kGrsVorgabe},
      {"26@2022-11-01-0", {26, 2022, 11, 1, 0}},
  };
  for (const auto& f : faelle) {
    const auto grs = GrsLesen(f.text);
    ASSERT_TRUE(grs) << f.text;
    EXPECT_EQ(*grs, f.grs) << f.text;
  }
  EXPECT_EQ(GrsText(*GrsLesen("26@2022-11-01-0")), "26@2022-11-01+0.0");
}

TEST(GrsAngabe, AbgelehntMitDeutschemText) {
  for (const std::string text :
       {"", "26", "26@2022-11-1", "26@2022-02-29", "26@2022-04-31", "26@2022-13-01", "26@0000-01-01", "361@2022-11-01",
        "-1@2022-11-01", "26@2022-11-01+10.5", "26@2022-11-01 2.0", "26@2022-11-01+2e0", "26@2022/11/01", "x@2022-11-01"})
    EXPECT_EQ(GrsLesen(text).Meldung(),
              "Die Angabe zum Großen Roten Fleck muss LAENGE@JJJJ-MM-TT[+DRIFT] lauten (Grad System II von 0 bis 360, "
              "Drift höchstens 10 Grad je Monat), z. B. 26@2022-11-01+2.0: " + text);
  EXPECT_TRUE(GrsPruefen(kGrsVorgabe));
  EXPECT_EQ(GrsPruefen({60, 2025, 2, 30, 1.5}).Meldung(), GrsLesen("60@2025-02-30+1.5").Meldung());
}

TEST(GrsAngabe, TeileWieDieEinstellungenSieHalten) {
  const GrsAngabe grs{311.5, 2025, 3, 31, -1.5};
  EXPECT_EQ(GrsTeilText(GrsTeil::Laenge, kGrsVorgabe), "26");
  EXPECT_EQ(GrsTeilText(GrsTeil::Datum, kGrsVorgabe), "2022-11-01");
  EXPECT_EQ(GrsTeilText(GrsTeil::Drift, kGrsVorgabe), "2.0");
  EXPECT_EQ(GrsTeilText(GrsTeil::Drift, grs), "-1.5");
  GrsAngabe zurueck;
  for (const GrsTeil teil : {GrsTeil::Laenge, GrsTeil::Datum, GrsTeil::Drift})
    ASSERT_TRUE(GrsTeilLesen(teil, GrsTeilText(teil, grs), zurueck));
  EXPECT_EQ(zurueck, grs);
  // As typed into the dialog: blanks around, a comma, a sign.
  ASSERT_TRUE(GrsTeilLesen(GrsTeil::Laenge, " 40,25 ", zurueck));
  ASSERT_TRUE(GrsTeilLesen(GrsTeil::Datum, " 2026-09-01", zurueck));
  ASSERT_TRUE(GrsTeilLesen(GrsTeil::Drift, "+1,5", zurueck));
  EXPECT_EQ(zurueck, (GrsAngabe{40.25, 2026, 9, 1, 1.5}));

  // A refused part names itself and leaves the setting as it was.
  const struct {
    GrsTeil teil;
    const char* text;
    const char* meldung;
  } falsch[] = {
      {GrsTeil::Laenge, "400", "Die Länge des GRF muss zwischen 0 und 360 Grad (System II) liegen: 400"},
      {GrsTeil::Laenge, "", "Die Länge des GRF muss zwischen 0 und 360 Grad (System II) liegen: "},
      {GrsTeil::Datum, "2022-02-30", "Das Datum des GRF muss ein Tag in der Form JJJJ-MM-TT sein: 2022-02-30"},
      {GrsTeil::Datum, "1.11.2022", "Das Datum des GRF muss ein Tag in der Form JJJJ-MM-TT sein: 1.11.2022"},
      {GrsTeil::Drift, "10.5", "Die Drift des GRF muss zwischen -10 und 10 Grad je Monat liegen: 10.5"},
      {GrsTeil::Drift, "1e0", "Die Drift des GRF muss zwischen -10 und 10 Grad je Monat liegen: 1e0"},
  };
  for (const auto& f : falsch) {
    GrsAngabe g = grs;
    EXPECT_EQ(GrsTeilLesen(f.teil, f.text, g).Meldung(), f.meldung);
    EXPECT_EQ(g, grs);
  }
}

}  // namespace
}  // namespace velmora
