// The year file's lines 2 and 3: the settings line read from the file's head, the Red Spot
// setting read back from it, and the site from line 2 or the location line.
#include "import/kopfzeilen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

TEST(Kopfzeilen, Zeile2AusDemKopf) {
  test::TempVerzeichnis dir;
  EXPECT_EQ(EinstellungszeileLesen(dir.Schreiben("_2026.txt", "V2\r\nvelmora-ephem --year 2026\r\nBerlin\r\n")),
            "velmora-ephem --year 2026");
  EXPECT_EQ(EinstellungszeileLesen(dir.Schreiben("_2027.txt", "V2\nzwei\n")), "zwei");
  EXPECT_EQ(EinstellungszeileLesen(dir.Schreiben("_2028.txt", "V2\r\n")), "");
  EXPECT_EQ(EinstellungszeileLesen(dir / "_2029.txt"), "");
}

// Every setting written into a line 2 reads back as itself, past a site name that looks like
// the option; a line of another program or without a valid setting gives none.
TEST(Kopfzeilen, RoterFleckAusZeile2) {
  for (const GrsAngabe& grs : {kGrsVorgabe, GrsAngabe{311.5, 2025, 3, 31, -1.5}, GrsAngabe{0, 2024, 2, 29, 0},
                               GrsAngabe{60.125, 2026, 12, 31, 10}})
    for (const std::string name : {"Berlin", "Ort --grs 99@2000-01-01"}) {
      const std::string zeile = "velmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name \"" + name +
                                "\" --grs " + GrsText(grs);
      EXPECT_EQ(GrsAusEinstellungszeile(zeile), grs) << zeile;
    }
  EXPECT_EQ(GrsAusEinstellungszeile("velmora-ephem --year 2026 --grs 26@2022-11-01"), (GrsAngabe{26, 2022, 11, 1, 0}));
  for (const char* zeile : {"Ephemeris Tool 4.0", "", "velmora-ephem --year 2026",
                            "velmora-ephem --year 2026 --grs 26@2022-13-01", "anderes --grs 26@2022-11-01+2.0"})
    EXPECT_FALSE(GrsAusEinstellungszeile(zeile)) << zeile;
}

// The location line gives the site to the arc minute, with its name and, where it names one,
// its height.
TEST(Kopfzeilen, StandortAusDerOrtszeile) {
  const struct {
    const char* zeile;
    Standort ort;
  } faelle[] = {
      {"Berlin (52°31' N, 13°24' O, 34 m)", {52 + 31 / 60.0, 13.4, 34, "Berlin"}},
      {"Berlin (52°31' N, 13°24' O)", {52 + 31 / 60.0, 13.4, 0, "Berlin"}},
      {"Sydney (Oper) (33°52' S, 151°12' O, 5 m)", {-(33 + 52 / 60.0), 151.2, 5, "Sydney (Oper)"}},
      {"(0°13' S, 78°31' W, -12 m)", {-(13 / 60.0), -(78 + 31 / 60.0), -12, ""}},
  };
  for (const auto& f : faelle) {
    const auto ort = StandortAusOrtszeile(f.zeile);
    ASSERT_TRUE(ort) << f.zeile;
    EXPECT_NEAR(ort->Breite, f.ort.Breite, 1e-12) << f.zeile;
    EXPECT_NEAR(ort->Laenge, f.ort.Laenge, 1e-12) << f.zeile;
    EXPECT_EQ(ort->Hoehe, f.ort.Hoehe) << f.zeile;
    EXPECT_EQ(ort->Name, f.ort.Name) << f.zeile;
  }
  for (const std::string zeile : {"Berlin", "Berlin (52°31' N)", "Berlin (a, b)", "Berlin )52°31' N, 13°24' O("})
    EXPECT_EQ(StandortAusOrtszeile(zeile).Meldung(),
              "Die Ortszeile der Jahresdatei nennt keine Breite und Länge: „" + zeile + "“.");
}

// A file of ours gives its site exactly from line 2, past the rounded location line; any other
// file, or a line 2 that is not whole, gives it from the location line.
TEST(Kopfzeilen, StandortAusZeile2VorDerOrtszeile) {
  const std::string ortszeile = "Berlin (52°31' N, 13°24' O, 34 m)";
  const struct {
    std::string zeile2;
    Standort ort;
  } faelle[] = {
      {"velmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name \"Berlin\" --grs 26@2022-11-01+2.0",
       {52.52, 13.4, 34, "Berlin"}},
      {"velmora-ephem --year 2026 --lat -33.9 --lon -70.65 --height 570 --name \"Bad \"H\xF6" "f\" --grs x\" --grs "
       "26@2022-11-01",
       {-33.9, -70.65, 570, "Bad \"Höf\" --grs x"}},
      {"Ephemeris Tool 4.0", {52 + 31 / 60.0, 13.4, 34, "Berlin"}},
      {"velmora-ephem --year 2026 --lat 52.52 --height 34 --name \"Berlin\" --grs 26@2022-11-01",
       {52 + 31 / 60.0, 13.4, 34, "Berlin"}},
  };
  for (const auto& f : faelle) {
    const auto ort = StandortLesen(f.zeile2, ortszeile);
    ASSERT_TRUE(ort) << f.zeile2;
    EXPECT_NEAR(ort->Breite, f.ort.Breite, 1e-12) << f.zeile2;
    EXPECT_NEAR(ort->Laenge, f.ort.Laenge, 1e-12) << f.zeile2;
    EXPECT_EQ(ort->Hoehe, f.ort.Hoehe) << f.zeile2;
    EXPECT_EQ(ort->Name, f.ort.Name) << f.zeile2;
  }
  test::TempVerzeichnis dir;
  const Jahresdatei datei(dir.Schreiben(
      "_2026.txt", "V4\r\nvelmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name \"Berlin\" --grs "
                   "26@2022-11-01+2.0\r\nBerlin (52\xB0" "31' N, 13\xB0" "24' O, 34 m)\r\n"));
  const auto ausDatei = StandortDerDatei(datei);
  ASSERT_TRUE(ausDatei);
  EXPECT_EQ(ausDatei->Breite, 52.52);
  EXPECT_EQ(ausDatei->Name, "Berlin");
}

}  // namespace
}  // namespace velmora
