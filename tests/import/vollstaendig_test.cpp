// Whole year files of the right year: rows of another year, a section cut short or missing, and
// the names and byte-order mark a whole file may come with.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "import/jahresdatei.h"
#include "import/leser.h"
#include "tests/import/alle_lesen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::AlleLesen;
using test::TempVerzeichnis;
using test::Texte;
using test::TexteVon;

// The data of one row after its date, by section.
const std::map<std::string, std::string> kWerte = {
    {"-SONNE-", "08:17\t16:02\t07:37\t16:42\t06:53\t17:26\t06:13\t18:06"},
    {"-MOND-", "13:20\t03:00\t0.38\t1850.2\t-10.1\t76.5\t380000"},
    {"-MARS-", "04:56\t10:55\t16:55\t1.20\t4.10\t-20.0\t0.984\t2.2825"},
    {"-JUPITER-", "13:02\t21:26\t05:54\t-2.64\t46.1\t-148.2\t0.996\t4.28"},
    {"-GRF-", "19:40\t21:00"},
    {"-JMONDE-", "18:12\t1\tD\tIo\t20:25"},
};

// A year file for `jahr` with `abschnitte` in this order: the day-by-day ones with a row for each
// of the first `tage` days (all days: -1), the event lists with two rows.
std::string Datei(int jahr, std::initializer_list<std::string> abschnitte, int tage = -1) {
  static constexpr int kMonatstage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
  std::string text = test::Zeilen({"V4", "", "Ort"});
  for (const std::string& marker : abschnitte) {
    text += test::Zeilen({marker, "Titel"});
    const bool ereignisse = marker == "-GRF-" || marker == "-JMONDE-";
    int zeilen = 0;
    for (int monat = 1; monat <= 12; ++monat)
      for (int tag = 1; tag <= kMonatstage[monat - 1] + (monat == 2 && schalt); ++tag) {
        if (zeilen == (ereignisse ? 2 : tage)) break;
        char datum[32];
        std::snprintf(datum, sizeof datum, "%02d.%02d.%04d\t", tag, monat, jahr);
        text += datum + kWerte.at(marker) + "\r\n";
        ++zeilen;
      }
    text += "\r\n";
  }
  return text;
}

const std::initializer_list<std::string> kAlle = {"-SONNE-", "-MOND-", "-MARS-", "-JUPITER-",
                                                  "-GRF-", "-JMONDE-"};

std::unique_ptr<test::Gelesen> Lesen(const std::string& name, const std::string& inhalt,
                                     Objekt objekt = Objekt::Jupiter) {
  TempVerzeichnis ordner;
  const auto datei = ordner.Schreiben(name, inhalt);
  auto g = AlleLesen(datei);
  if (objekt != Objekt::Jupiter) LiesPlanet(datei, AngabeVon(objekt), g->t, g->fehler);
  return g;
}

TEST(GanzeDatei, KeineMeldungAuchImSchaltjahr) {
  for (int jahr : {2023, 2024, 2100}) {
    const auto g = Lesen(DateiName(jahr), Datei(jahr, kAlle));
    EXPECT_EQ(TexteVon(g->fehler), Texte{}) << jahr;
    EXPECT_EQ(g->t.Sonne.Anzahl(), jahr == 2024 ? 366 : 365);
    EXPECT_EQ(g->t.JMonde.Anzahl(), 2);
  }
}

TEST(GanzeDatei, AnderesJahrLaesstAlleTabellenLeer) {
  // Every reader finds the year and says so in the same words; the window shows them once.
  const std::string jahr2027 = "Datei _2026.txt enthält das Jahr 2027, erwartet wurde 2026.";
  auto g = Lesen("_2026.txt", Datei(2027, kAlle));
  EXPECT_EQ(TexteVon(g->fehler), Texte(3, jahr2027));
  EXPECT_EQ(g->t.Sonne.Anzahl() + g->t.Mond.Anzahl() + g->t.Planet.Anzahl() + g->t.Grf.Anzahl() +
                g->t.JMonde.Anzahl(), 0);

  // One section of another year: its reader's tables stay empty, the Jupiter reader's all three.
  std::string gemischt = Datei(2026, kAlle);
  const auto grf = gemischt.find("01.01.2026\t19:40");
  gemischt.replace(grf, 10, "01.01.2025");
  g = Lesen("_2026.txt", gemischt);
  EXPECT_EQ(TexteVon(g->fehler), Texte{"Datei _2026.txt enthält das Jahr 2025, erwartet wurde 2026."});
  EXPECT_EQ(g->t.Sonne.Anzahl(), 365);
  EXPECT_EQ(g->t.Planet.Anzahl() + g->t.Grf.Anzahl() + g->t.JMonde.Anzahl(), 0);
}

TEST(GanzeDatei, AbgeschnittenerAbschnittBehaeltSeineZeilen) {
  // Mars stops after 100 days, the last line cut inside its last field: that line is no row.
  std::string text = Datei(2026, {"-SONNE-", "-MOND-", "-MARS-"}, 100);
  text.resize(text.size() - 6);  // "…\t2.2825\r\n\r\n" → "…\t2.28"
  text = Datei(2026, {"-SONNE-", "-MOND-"}) + text.substr(text.find("-MARS-"));
  const auto g = Lesen("_2026.txt", text, Objekt::Mars);
  EXPECT_EQ(TexteVon(g->fehler),
            (Texte{"Datei _2026.txt: der Abschnitt -JUPITER- fehlt.",
                   "Datei _2026.txt, Abschnitt -MARS-, Zeile 841: die Datei endet mitten in der "
                   "Zeile, zuletzt „2.28“. Der Abschnitt wurde nur bis zur Zeile davor gelesen.",
                   "Datei _2026.txt, Abschnitt -MARS-: nur 99 von 365 Tagen"}));
  ASSERT_EQ(g->t.Planet.Anzahl(), 99);
  EXPECT_DOUBLE_EQ(g->t.Planet[99].Abstand, 2.2825);

  // Cut at a line end: the rows are whole, the count alone tells.
  const auto ganzeZeilen = Lesen("_2026.txt", Datei(2026, {"-SONNE-", "-MOND-", "-MARS-"}, 101), Objekt::Mars);
  EXPECT_EQ(TexteVon(ganzeZeilen->fehler),
            (Texte{"Datei _2026.txt, Abschnitt -SONNE-: nur 101 von 365 Tagen",
                   "Datei _2026.txt, Abschnitt -MOND-: nur 101 von 365 Tagen",
                   "Datei _2026.txt: der Abschnitt -JUPITER- fehlt.",
                   "Datei _2026.txt, Abschnitt -MARS-: nur 101 von 365 Tagen"}));
  EXPECT_EQ(ganzeZeilen->t.Planet.Anzahl(), 101);
}

TEST(GanzeDatei, FehlenderAbschnittEineMeldung) {
  struct Fall {
    std::initializer_list<std::string> abschnitte;
    Objekt objekt;
    Texte meldungen;
  };
  const Fall faelle[] = {
      {{"-SONNE-", "-MOND-", "-JUPITER-", "-GRF-", "-JMONDE-"}, Objekt::Mars,
       {"Datei _2026.txt: der Abschnitt -MARS- fehlt."}},
      {{"-SONNE-", "-MOND-", "-JUPITER-", "-JMONDE-"}, Objekt::Jupiter,
       {"Datei _2026.txt: der Abschnitt -GRF- fehlt."}},
      {{"-SONNE-", "-MOND-", "-JUPITER-", "-GRF-"}, Objekt::Jupiter,
       {"Datei _2026.txt: der Abschnitt -JMONDE- fehlt."}},
      // The sun and the Moon keep their one message of old.
      {{"-MOND-", "-JUPITER-", "-GRF-", "-JMONDE-"}, Objekt::Jupiter, {kFalschesFormat}},
      {{"-SONNE-", "-JUPITER-", "-GRF-", "-JMONDE-"}, Objekt::Jupiter, {kFalschesFormat}},
  };
  for (const auto& f : faelle) {
    TempVerzeichnis ordner;
    const auto datei = ordner.Schreiben("_2026.txt", Datei(2026, f.abschnitte));
    auto g = std::make_unique<test::Gelesen>();
    std::string ort;
    LiesDaemmerung(datei, g->t.Sonne, ort, g->fehler);
    LiesMond(datei, g->t.Mond, g->fehler);
    LiesPlanet(datei, AngabeVon(f.objekt), g->t, g->fehler);
    EXPECT_EQ(TexteVon(g->fehler), f.meldungen);
  }
}

TEST(GanzeDatei, ByteOrderMarkUndNameInAndererSchreibung) {
  const std::string text = Datei(2026, kAlle);
  const auto bom = Lesen("_2026.txt", "\xEF\xBB\xBF" + text);
  EXPECT_EQ(TexteVon(bom->fehler), Texte{});
  EXPECT_EQ(bom->t.Sonne.Anzahl(), 365);

  TempVerzeichnis ordner;
  EXPECT_EQ(JahresdateiIn(ordner.Pfad(), 2026), ordner / "_2026.txt");  // none: the plain name
  ordner.Schreiben("_2026.Txt", text);
  ordner.Schreiben("_2026.TXT", text);
  ordner.Schreiben("x_2026.txt", text);
  EXPECT_EQ(JahresdateiIn(ordner.Pfad(), 2026), ordner / "_2026.TXT");
  const auto gross = AlleLesen(JahresdateiIn(ordner.Pfad(), 2026));
  EXPECT_EQ(TexteVon(gross->fehler), Texte{});
  EXPECT_EQ(gross->t.Planet.Anzahl(), 365);
  ordner.Schreiben("_2026.txt", "");
  EXPECT_EQ(JahresdateiIn(ordner.Pfad(), 2026), ordner / "_2026.txt");  // the exact name first

  // A name that gives no year is no year file.
  EXPECT_FALSE(DatenDateiGueltig(ordner.Schreiben("_26.txt", text)));
  EXPECT_FALSE(DatenDateiGueltig(ordner.Schreiben("_2O26.txt", text)));
  EXPECT_TRUE(DatenDateiGueltig(ordner / "_2026.TXT"));
}

}  // namespace
}  // namespace velmora
