/*
 * Checks how fixed-column orbit lines of comets and minor planets become Bahnelemente. The cases
 * start from three good lines and overwrite single column ranges, so that one field at a time is
 * wrong. Single lines go through BahnelementeZeile, which gives either the elements or a message
 * naming the columns. BahnelementeLesen takes a whole text or a path, collects the good bodies and
 * the messages side by side, and its list is what KoerperSuchen searches.
 */
#include "import/bahnelemente_leser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

// The readable designation of a minor planet stands in columns 167–194.
std::string MitName(std::string zeile, const char* name) {
  // Column 167 is index 166. A short line is padded up to there, so the name starts in its column
  // however long the numbers before it are; a longer line would be cut.
  zeile.resize(166, ' ');
  return zeile + name;
}

// Lines as the MPC writes them (taken from examples/BAHNELEMENTE.TXT).
const std::string kCeres = MitName(
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055 "
    "  2.7666190    48", "(1) Ceres");
const std::string kEncke =
    "0002P         2023 10 21.9963  0.337456  0.847971  187.0986  334.2307   11.4366  20220824  "
    "11.5  6.0  2P/Encke                                                 MPEC 2022";
const std::string kWierzchos =  // parabolic, without an epoch
    "    CK20H030  2020 06 05.7161  2.300288  1.000000   30.4456  270.6227   62.5292            "
    "13.5  4.0  C/2020 H3 (Wierzchos)                                    MPEC 2020";

// `zeile` with columns von..bis (1-based) replaced by `text`, padded with blanks.
std::string Ersetzt(std::string zeile, std::size_t von, std::size_t bis, std::string text) {
  // The new text takes exactly the width of the old field, so the columns after it keep their
  // place. For 42..49, "0.8x" gets four blanks; a text longer than the field would be cut.
  text.resize(bis - von + 1, ' ');
  return zeile.replace(von - 1, text.size(), text);
}

TEST(Bahnelemente, KometUndKleinplanetMitEpoche) {
  const auto encke = BahnelementeZeile(kEncke);
  ASSERT_TRUE(encke.Ok()) << encke.Meldung();
  EXPECT_EQ(encke->Name, "2P/Encke");
  EXPECT_EQ(encke->Art, Koerperart::Komet);
  // This is midnight, 2460238.5, plus 0.9963 days. The tolerance of 1e-6 days, about 0.09 s,
  // leaves room for rounding; the epochs at midnight end in .5, which a double holds exactly.
  EXPECT_NEAR(encke->Periheldurchgang, 2460239.4963, 1e-6);  // 2023-10-21.9963 TT
  EXPECT_DOUBLE_EQ(encke->Periheldistanz, 0.337456);
  EXPECT_DOUBLE_EQ(encke->Exzentrizitaet, 0.847971);
  EXPECT_DOUBLE_EQ(encke->Perihel, 187.0986);
  EXPECT_DOUBLE_EQ(encke->Knoten, 334.2307);
  EXPECT_DOUBLE_EQ(encke->Neigung, 11.4366);
  EXPECT_DOUBLE_EQ(encke->Epoche, 2459815.5);  // 2022-08-24.0 TT
  EXPECT_DOUBLE_EQ(encke->H, 11.5);
  EXPECT_DOUBLE_EQ(encke->G, 6.0);

  const auto ceres = BahnelementeZeile(kCeres);
  ASSERT_TRUE(ceres.Ok()) << ceres.Meldung();
  EXPECT_EQ(ceres->Name, "(1) Ceres");
  EXPECT_EQ(ceres->Art, Koerperart::Kleinplanet);
  // The packed date reads K = 20, 22 = year, 8 = month, 9 = day.
  EXPECT_DOUBLE_EQ(ceres->Epoche, 2459800.5);  // K2289: 2022-08-09.0 TT
  // M = 334.32717° lies 25.67° before perihelion: the passage follows the epoch.
  EXPECT_NEAR(ceres->Periheldurchgang, 2459800.5 + (360 - 334.32717) / 0.21418055, 1e-6);
  // The minor planet line gives the semi-major axis a, not the perihelion distance, which follows
  // as a(1 − e), here about 2.549.
  EXPECT_NEAR(ceres->Periheldistanz, 2.7666190 * (1 - 0.0786358), 1e-12);
  EXPECT_DOUBLE_EQ(ceres->H, 3.33);
  EXPECT_DOUBLE_EQ(ceres->G, 0.12);

  const auto parabel = BahnelementeZeile(kWierzchos);
  ASSERT_TRUE(parabel.Ok()) << parabel.Meldung();
  // The comet format accepts exactly 1, while the minor planet format refuses anything above
  // 0.9999999.
  EXPECT_DOUBLE_EQ(parabel->Exzentrizitaet, 1.0);
  EXPECT_DOUBLE_EQ(parabel->Epoche, parabel->Periheldurchgang);  // no epoch: the passage's
}

TEST(Bahnelemente, FehlerhafteZeilenSagenWasFalschIst) {
  struct Fall {
    std::string Zeile;
    std::string Meldung;
  };
  // Messages are compared in full. A field is quoted without its padding, and a blank one is
  // reported as missing, not as "keine Zahl". The date is quoted from column 15 although only
  // columns 20–29 were changed.
  const Fall faelle[] = {
      {Ersetzt(kEncke, 42, 49, "0.8x"), "Die Exzentrizität „0.8x“ (Spalten 42–49) ist keine Zahl"},
      {Ersetzt(kEncke, 72, 79, "181.0"),
       "Die Neigung „181.0“ (Spalten 72–79) ist größer als 180"},
      {Ersetzt(kEncke, 20, 29, "02 30.5000"),
       "Den Periheldurchgang „2023 02 30.5000“ (Spalten 15–29) gibt es nicht"},
      {Ersetzt(kEncke, 103, 158, ""), "Die Bezeichnung fehlt (Spalten 103–158)"},
      {Ersetzt(kEncke, 92, 95, ""), "Die absolute Helligkeit H fehlt (Spalten 92–95)"},
      {Ersetzt(kCeres, 21, 25, "K22Z9"),
       "Die gepackte Epoche „K22Z9“ (Spalten 21–25) ist kein Datum (erwartet z. B. K2555)"},
      {Ersetzt(kCeres, 71, 79, "1.2000000"),
       "Die Exzentrizität „1.2000000“ (Spalten 71–79) ist größer als 0.9999999"},
      {Ersetzt(kCeres, 81, 91, "-0.2"),
       "Die mittlere tägliche Bewegung „-0.2“ (Spalten 81–91) ist nicht größer als 0"},
      {kCeres.substr(0, 60),
       "Die Zeile ist zu kurz für eine Bahn: sie endet vor Spalte 103 (erwartet das Kometen- oder "
       "das Kleinplanetenformat des Minor Planet Center)"},
  };
  for (const Fall& f : faelle) {
    const auto b = BahnelementeZeile(f.Zeile);
    ASSERT_FALSE(b.Ok()) << f.Zeile;
    EXPECT_EQ(b.Meldung(), f.Meldung);
  }
}

TEST(Bahnelemente, DateiMitKopfLeerzeilenUndFehlern) {
  // MPCORB.DAT's header ends in dashes; blank lines are skipped; a bad line is reported with its
  // number and left out, the lines after it are read.
  const std::string text = "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\r\nDes'n     H     G\r\n"
                           "----------------------------------------------\r\n" +
                           kCeres + "\r\n\r\n" + Ersetzt(kEncke, 31, 39, "-1.0") + "\r\n" + kEncke +
                           "\r\n   \r\n" + kWierzchos;  // the last line without a line end
  const Elementliste l = BahnelementeLesen(text, "MPCORB.DAT");
  ASSERT_EQ(l.Koerper.size(), 3u);
  EXPECT_EQ(l.Koerper[0].Name, "(1) Ceres");
  EXPECT_EQ(l.Koerper[1].Name, "2P/Encke");
  EXPECT_EQ(l.Koerper[2].Name, "C/2020 H3 (Wierzchos)");
  ASSERT_EQ(l.Fehler.size(), 1u);
  EXPECT_EQ(l.Fehler[0].Meldung,
            "MPCORB.DAT, Zeile 6: Die Periheldistanz „-1.0“ (Spalten 31–39) ist nicht größer als 0.");

  // Without a line of dashes the first line is data.
  EXPECT_EQ(BahnelementeLesen(kEncke, "x").Koerper.size(), 1u);
}

TEST(Bahnelemente, DateiNichtLesbarUndSuche) {
  test::TempVerzeichnis ordner;
  // A file that cannot be read is a failed result. Bad lines in a readable file leave the result
  // good and go into its Fehler list.
  const auto fehlt = BahnelementeLesen(ordner.Pfad() / "fehlt.txt");
  ASSERT_FALSE(fehlt.Ok());
  EXPECT_NE(fehlt.Meldung().find("fehlt.txt"), std::string::npos);

  const auto beispiel = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  ASSERT_TRUE(beispiel.Ok());
  EXPECT_TRUE(beispiel->Fehler.empty());
  EXPECT_EQ(beispiel->Koerper.size(), 14u);
  // Case and blanks do not matter, but the designation must be complete: "(1)ceres" is found,
  // "Ceres" alone is not.
  const Bahnelemente* pons = KoerperSuchen(beispiel->Koerper, " 12p/PONS-brooks");
  ASSERT_NE(pons, nullptr);
  EXPECT_EQ(pons->Name, "12P/Pons-Brooks");
  EXPECT_NE(KoerperSuchen(beispiel->Koerper, "(1)ceres"), nullptr);
  EXPECT_EQ(KoerperSuchen(beispiel->Koerper, "Ceres"), nullptr);
}

}  // namespace
}  // namespace velmora
