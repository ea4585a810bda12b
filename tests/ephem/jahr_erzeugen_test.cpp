// JahresdateiErzeugen as the window calls it: the settings line, refused settings, progress,
// cancel, and the same bytes from one thread and from two.
#include "ephem/jahr_erzeugen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "ephem/jahresdatei.h"
#include "ephem/zeit.h"
#include "import/kopfzeilen.h"
#include "tests/support/testdateien.h"

namespace velmora::ephem {
namespace {

using test::Inhalt;
using test::TempVerzeichnis;


// Field by field: GCC 12 warns wrongly about the string of a nested aggregate initialiser.
Auftrag AuftragFuer(int jahr, double breite, double laenge, double hoehe, std::string name,
                    const GrsAngabe& grs = kGrsVorgabe) {
  Auftrag a;
  a.Jahr = jahr;
  a.Ort.Breite = breite;
  a.Ort.Laenge = laenge;
  a.Ort.Hoehe = hoehe;
  a.Ort.Name = std::move(name);
  a.Grs = grs;
  return a;
}

const Auftrag kBerlin = AuftragFuer(2026, 52.52, 13.40, 34, "Berlin");

TEST(JahrErzeugen, EinstellungszeileGleichNurFuerGleicheAuftraege) {
  EXPECT_EQ(Einstellungszeile(kBerlin),
            "velmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name \"Berlin\" "
            "--grs 26@2022-11-01+2.0");
  EXPECT_EQ(Einstellungszeile(Auftrag{kBerlin}), Einstellungszeile(kBerlin));
  std::vector<Auftrag> andere(6, kBerlin);
  andere[0].Jahr = 2027;
  andere[1].Ort.Breite = 52.520000001;
  andere[2].Ort.Laenge = -13.40;
  andere[3].Ort.Hoehe = 35;
  andere[4].Ort.Name = "Berlin-Köpenick";
  andere[5].Grs.DriftProMonat = 2.1;
  for (std::size_t i = 0; i < andere.size(); ++i)
    EXPECT_NE(Einstellungszeile(andere[i]), Einstellungszeile(kBerlin)) << i;
}

// The window reads the Red Spot setting back from the line 2 the generator writes, for its
// read-out (import/kopfzeilen.h), also past a name that looks like the option.
TEST(JahrErzeugen, RoterFleckAusDerEinstellungszeileZurueck) {
  for (const Auftrag& a : {kBerlin, AuftragFuer(2026, 52.52, 13.40, 34, "Berlin", {311.5, 2025, 3, 31, -1.5}),
                           AuftragFuer(2026, 52.52, 13.40, 34, "Ort --grs 99@2000-01-01")})
    EXPECT_EQ(GrsAusEinstellungszeile(Einstellungszeile(a)), a.Grs) << Einstellungszeile(a);
}

TEST(JahrErzeugen, UngueltigeEinstellungenGebenEinenDeutschenFehlerUndKeineDatei) {
  TempVerzeichnis dir;
  struct Fall {
    Auftrag A;
    std::string Meldung;
  };
  std::vector<Fall> faelle(5, {kBerlin, ""});
  faelle[0].A.Jahr = 1996;
  faelle[0].Meldung = "Das Jahr muss eine ganze Zahl von 1997 bis 2100 sein: 1996";
  faelle[1].A.Jahr = 2101;
  faelle[1].Meldung = "Das Jahr muss eine ganze Zahl von 1997 bis 2100 sein: 2101";
  faelle[2].A.Ort.Name = "東京";
  faelle[2].Meldung = "Der Name enthält Zeichen, die es in Windows-1252 nicht gibt: 東京";
  faelle[3].A.Grs = {60, 2025, 2, 30, 1.5};
  faelle[3].Meldung =
      "Die Angabe zum Großen Roten Fleck muss LAENGE@JJJJ-MM-TT[+DRIFT] lauten (Grad System II "
      "von 0 bis 360, Drift höchstens 10 Grad je Monat), z. B. 26@2022-11-01+2.0: "
      "60@2025-02-30+1.5";
  faelle[4].A.Ort.Breite = 91;
  faelle[4].Meldung = "Die Breite muss zwischen -90 und 90 Grad liegen (Nord positiv): 91";
  for (const Fall& f : faelle) {
    bool gefragt = false;
    const auto e = JahresdateiErzeugen(f.A, dir / "_2026.txt", false, [&](int) {
      gefragt = true;
      return true;
    });
    ASSERT_FALSE(e);
    EXPECT_EQ(e.Meldung(), f.Meldung);
    EXPECT_FALSE(gefragt);  // refused before any work
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Pfad()));
}

// The shipped example was made by velmora-ephem with these settings before the year was
// computed in two threads; the library writes it byte for byte, and its progress only rises.
TEST(JahrErzeugen, GanzesJahrWieDasBeispielMitFortschrittBis100) {
  TempVerzeichnis dir;
  std::vector<int> prozente;
  const auto e = JahresdateiErzeugen(kBerlin, dir / "_2026.txt", false, [&](int p) {
    prozente.push_back(p);
    return true;
  });
  ASSERT_TRUE(e) << e.Meldung();
  EXPECT_EQ(Inhalt(dir / "_2026.txt"), Inhalt(std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt"));
  ASSERT_FALSE(prozente.empty());
  EXPECT_GE(prozente.front(), 0);
  EXPECT_EQ(prozente.back(), 100);
  EXPECT_TRUE(std::is_sorted(prozente.begin(), prozente.end()));
  EXPECT_GT(prozente.size(), 3u);  // reported along the way, not just at the end
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 1);
}

TEST(JahrErzeugen, AbbruchLaesstKeineDateiZurueck) {
  TempVerzeichnis dir;
  // At the first question (while the orbits are sampled), and once the work is half done.
  for (int bei : {0, 50}) {
    int gefragt = 0;
    const auto e = JahresdateiErzeugen(kBerlin, dir / "_2026.txt", true, [&](int p) {
      ++gefragt;
      return p < bei;
    });
    ASSERT_FALSE(e);
    EXPECT_TRUE(e.Abgebrochen());
    EXPECT_EQ(e.Meldung(), "Abgebrochen.");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Pfad())) << bei;
  }
  // An older file stays as it was.
  const auto alt = dir.Schreiben("_2026.txt", "alt\r\n");
  EXPECT_FALSE(JahresdateiErzeugen(kBerlin, alt, true, [](int) { return false; }));
  EXPECT_EQ(Inhalt(alt), "alt\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Pfad()), {}), 1);
}

TEST(JahrErzeugen, EinOderZweiThreadsGebenDieselbenBytes) {
  struct Fall {
    Auftrag A;
    int Tage;  // 0: the whole year
  };
  const std::vector<Fall> faelle = {
      {AuftragFuer(2027, -33.87, 151.21, 58, "Sydney", {60, 2025, 9, 1, -1.5}), 0},
      {AuftragFuer(2026, 69.65, 18.96, 0, "Tromsø"), 20},  // polar night: days without events
      {AuftragFuer(2100, 0, -179.9, 0, ""), 10},            // the last year, the date line
  };
  for (const Fall& f : faelle) {
    const auto a = AuftragPruefen(f.A);
    ASSERT_TRUE(a) << a.Meldung();
    const Tagesfolge z = f.Tage ? Tagesfolge{JdnVon({1, 1, f.A.Jahr}), f.Tage} : JahrAlsTagesfolge(f.A.Jahr);
    const auto eins = DateitextBerechnen(*a, z, 1), zwei = DateitextBerechnen(*a, z, 2);
    ASSERT_TRUE(eins && zwei);
    EXPECT_GT(eins->size(), 1000u);
    EXPECT_TRUE(*eins == *zwei) << f.A.Ort.Name;
  }
}

}  // namespace
}  // namespace velmora::ephem
