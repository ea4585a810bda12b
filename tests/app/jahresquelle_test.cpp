#include "app/jahresquelle.h"

#include <gtest/gtest.h>

#include "import/kopfzeilen.h"
#include "import/leser.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;

// A line 2 as the generator writes it, cut down to what tells sites apart.
std::string Zeile2(const char* ort, int jahr) {
  return "velmora-ephem --year " + std::to_string(jahr) + " --name \"" + ort + "\"";
}
std::string Kopf(const std::string& zeile2) { return "V4\r\n" + zeile2 + "\r\nOrt\r\n"; }

struct AblageTest : ::testing::Test {
  TempVerzeichnis arbeit, daten;
  Jahresablage ablage{arbeit.Pfad(), daten.Pfad()};
};

// Which folder's file is shown and whether the year is made, by what the two folders hold and
// whether a site is set. A working-folder file wins only without a site or when it was made for
// the same settings; a data-folder file counts only when made for them.
TEST_F(AblageTest, WelcheDateiGezeigtWird) {
  const std::string eigene = Zeile2("München", 2001), andere = Zeile2("Berlin", 2001);
  const std::string fehlt = "-";  // no file
  const struct {
    std::string arbeit, daten;
    bool ortGesetzt;
    bool ausArbeitsordner, erzeugen;
  } faelle[] = {
      {fehlt, fehlt, false, false, false},          // the missing-file message, no dialog
      {fehlt, fehlt, true, false, true},
      {andere, fehlt, false, true, false},          // the shipped files without a site
      {andere, fehlt, true, false, true},           // another site's file: the chosen one is made
      {andere, eigene, true, false, false},         // ... or taken from the data folder
      {andere, andere, true, false, true},
      {eigene, fehlt, true, true, false},           // made for these settings
      {"Ephemeris Tool 4.0", fehlt, true, false, true},  // hand-made: never the chosen site
      {"Ephemeris Tool 4.0", fehlt, false, true, false},
      {"", fehlt, true, false, true},               // cut short after line 1
      {fehlt, andere, false, false, false},         // without a site a data file is shown as it is
      {fehlt, "", true, false, true},
  };
  for (const auto& f : faelle) {
    const std::string fall = f.arbeit + " | " + f.daten + " | " + (f.ortGesetzt ? "Ort" : "kein Ort");
    std::filesystem::remove(arbeit / "_2001.txt");
    std::filesystem::remove(daten / "_2001.txt");
    if (f.arbeit != fehlt) arbeit.Schreiben("_2001.txt", f.arbeit.empty() ? "V4\n" : Kopf(f.arbeit));
    if (f.daten != fehlt) daten.Schreiben("_2001.txt", f.daten.empty() ? "V4\n" : Kopf(f.daten));
    ablage.OrtEinstellen(f.ortGesetzt ? [](int jahr) { return Zeile2("München", jahr); }
                                      : Jahresablage::Einstellungszeile{});
    EXPECT_EQ(ablage.Datei(2001), (f.ausArbeitsordner ? arbeit : daten) / "_2001.txt") << fall;
    EXPECT_EQ(ablage.MussErzeugtWerden(2001), f.erzeugen) << fall;
    EXPECT_EQ(ablage.Vorhanden(2001), f.arbeit != fehlt || f.daten != fehlt) << fall;
  }
  // The settings' line is asked for the year looked up.
  arbeit.Schreiben("_2002.txt", Kopf(Zeile2("München", 2002)));
  EXPECT_EQ(ablage.Datei(2002), arbeit / "_2002.txt");
  EXPECT_EQ(EinstellungszeileLesen(arbeit / "_2002.txt"), Zeile2("München", 2002));
}

// The missing-file message names the year, both folders and the ways out.
TEST_F(AblageTest, FehltText) {
  const std::string text = ablage.FehltText(2030);
  for (const std::string& teil : {std::string("_2030.txt für 2030 nicht gefunden"), arbeit.Pfad().string(),
                                  daten.Pfad().string(), std::string("Beobachtungsort…"), std::string("velmora-ephem")})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;

  // One folder: the year, the folder and the file to make there.
  const std::string ordner = Ordnerquelle(arbeit.Pfad()).FehltText(2030);
  for (const std::string& teil : {std::string("_2030.txt für 2030 nicht gefunden"), "Gesucht in:\n  " + arbeit.Pfad().string() + "\n",
                                  "--out " + (arbeit.Pfad() / "_2030.txt").string()})
    EXPECT_NE(ordner.find(teil), std::string::npos) << teil;
}

}  // namespace
}  // namespace velmora
