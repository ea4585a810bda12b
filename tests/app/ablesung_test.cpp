// The read-out under the mouse on the shipped year 2026 with Jupiter selected, and at Jupiter's
// marks in the month view (also on the test file, whose line 2 names no Red Spot setting).
#include "app/ablesung.h"

#include "charts/alle/alle_werte.h"
#include "charts/alle/planetenlinien.h"
#include "charts/werte/wertkurve.h"
#include "charts/geometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "import/kopfzeilen.h"
#include "import/leser.h"
#include "charts/diagrammgeometrie.h"
#include "app/objekte/auswahl.h"
#include "app/objekte/uebersicht.h"
#include "sky/objekte.h"
#include "sky/tagesnummer.h"

namespace velmora {
namespace {

// The tables of a year file with Jupiter selected; nullptr when the file reports a fault.
std::unique_ptr<Jahrestabellen> JupiterTabellen(const std::filesystem::path& datei) {
  auto t = std::make_unique<Jahrestabellen>();
  Fehlerliste f;
  std::string ort;
  LiesDaemmerung(datei, t->Sonne, ort, f);
  LiesMond(datei, t->Mond, f);
  LiesPlanet(datei, AngabeVon(Objekt::Jupiter), *t, f);
  if (!f.empty()) return nullptr;
  return t;
}

TEST(Ablesung, DatumZeitUndWerte) {
  auto t = JupiterTabellen(std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt");
  ASSERT_TRUE(t);
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  const Lage lage = LageVon(*AuswahlVon(Objekt::Jupiter), *t, z, Zeitskala::Mez, 2026);
  // Column 68 is the night of 10 January (day 9 at two pixels a day); the middle row is its
  // midnight, the beginning of 11 January.
  const int x = RandLinks + 18, mitte = RandOben + PlotHoehe / 2;
  const auto s = Ablesen(Diagramm::Sichtbarkeit, x, mitte, lage);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Datum, "So 11.01.2026  00:00 MEZ");
  // The night's rows: the 10th's sunset, astronomical dusk and Jupiter, the 11th's dawn and
  // sunrise, and the Moon's row of the night.
  EXPECT_EQ(s->Werte,
            "SU 16:14  SA 08:13  dunkel 18:19–06:08  Jupiter A 15:59 M 00:16 U 08:28  Mond 57 %");
  const auto e = Ablesen(Diagramm::Elongation, x, mitte, lage);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Datum, "Sa 10.01.2026");
  EXPECT_EQ(e->Werte, "Elongation −179,5°");
  // On the observing time the night's hours: Jupiter up through the chart's whole dark window,
  // nautical dusk to nautical dawn (some 40 minutes wider each side than the astronomical above).
  const auto b = Ablesen(Diagramm::Beobachtungszeit, x, mitte, lage);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Datum, "Sa 10.01.2026");
  EXPECT_EQ(b->Werte, "Beobachtbar 13,2 h, ohne Mond 7,7 h");
  // With the Moon selected its own rise and set stand beside its illuminated part (the night's
  // row of the Moon table: rise and set in the morning of the 11th), and its distance is in
  // kilometres.
  const Lage mond = LageVon(*AuswahlVon(Objekt::Erdmond), *t, z, Zeitskala::Mez, 2026);
  EXPECT_EQ(Ablesen(Diagramm::Sichtbarkeit, x, mitte, mond)->Werte,
            "SU 16:14  SA 08:13  dunkel 18:19–06:08  Mond A 01:21 U 11:05 57 %");
  EXPECT_EQ(Ablesen(Diagramm::Entfernung, x, mitte, mond)->Werte, "Entfernung 396255 km");
  EXPECT_EQ(Ablesen(Diagramm::Leuchtkraft, x, mitte, mond)->Werte, "Helligkeit −10,40 m");
  // 20 June (column 50 + 2 · 170): Berlin has no astronomical darkness then.
  EXPECT_NE(Ablesen(Diagramm::Sichtbarkeit, RandLinks + 340, mitte, lage)->Werte.find("  nicht dunkel  "),
            std::string::npos);
  // A comet or minor planet has no diameter curve to read from (its table holds 0 there): the
  // read-out says so as the chart does.
  const Lage koerper = LageVon(*KleinkoerperObjekt(Bahnelemente{}), *t, z, Zeitskala::Mez, 2026);
  EXPECT_EQ(Ablesen(Diagramm::Durchmesser, x, mitte, koerper)->Werte,
            "Kein Durchmesser für Kometen und Kleinplaneten");
  EXPECT_EQ(Ablesen(Diagramm::Elongation, x, mitte, koerper)->Werte, "Elongation −179,5°");
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, RandLinks - 1, mitte, lage));
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, x, 5, lage));
}

// The date panel of the visibility chart names the day of the instant under the pointer: a
// night's evening is its own day, the hours after midnight the next, in every time scale (the
// rows count the scale's own clock). Rows: midnight is RandOben + 216, an hour 24 pixels higher.
TEST(Ablesung, NachMitternachtDerNaechsteTag) {
  auto t = JupiterTabellen(std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt");
  ASSERT_TRUE(t);
  const int mitte = RandOben + PlotHoehe / 2;
  // March 2026: 31 days on 732 pixels; the night of Sunday 8 March is the line at RandLinks +
  // Round(7 · 23.61) = 215. Its events, in file order: Ganymed B at 215 − 4, Io D at 215 + 2,
  // Ganymed V at 211 + 2, Io S 01:35–03:52 at 217 + 2 = 219.
  const struct {
    int monat, x, y;
    Zeitskala skala;
    const char* datum;
    const char* werte;  // its beginning
  } faelle[] = {
      // Year view, the night of Saturday 10 January (column 68): 23:00 is still the 10th.
      {0, RandLinks + 18, mitte + 24, Zeitskala::Mez, "Sa 10.01.2026  23:00 MEZ", "SU 16:14"},
      {0, RandLinks + 18, mitte - 24, Zeitskala::Ut, "So 11.01.2026  01:00 UT", "SU 15:14"},
      // The night of Saturday 20 June (column 50 + 2 · 170) in summer time.
      {0, RandLinks + 340, mitte - 24, Zeitskala::MezMesz, "So 21.06.2026  01:00 MESZ", "SU "},
      // The year's last night, Thursday 31 December (column 50 + 2 · 364), ends in the next year.
      {0, RandLinks + 728, mitte - 48, Zeitskala::Mez, "Fr 01.01.2027  02:00 MEZ", "SU "},
      // The case: 02:00 on Io's shadow line names Monday, as the event does.
      {3, 219, mitte - 48, Zeitskala::Mez, "Mo 09.03.2026  02:00 MEZ",
       "Io: Schattendurchgang (S), 09.03.2026 01:35–03:52 MEZ"},
      // In UT the line stands an hour lower and 02:00 UT is still on it.
      {3, 219, mitte - 48, Zeitskala::Ut, "Mo 09.03.2026  02:00 UT",
       "Io: Schattendurchgang (S), 09.03.2026 00:35–02:52 UT"},
      // Ten pixels left of the line, clear of its marks, is still the night of 8 March: sunset
      // of the 8th, sunrise of the 9th.
      {3, 205, mitte - 48, Zeitskala::Mez, "Mo 09.03.2026  02:00 MEZ", "SU 17:58  SA 06:35"},
  };
  for (const auto& c : faelle) {
    const Zeitraum z = ZeitraumSetzen(c.monat, 2026);
    const Lage lage = LageVon(*AuswahlVon(Objekt::Jupiter), *t, z, c.skala, 2026);
    const auto a = Ablesen(Diagramm::Sichtbarkeit, c.x, c.y, lage);
    ASSERT_TRUE(a) << c.x;
    EXPECT_EQ(a->Datum, c.datum);
    EXPECT_EQ(a->Werte.substr(0, std::string(c.werte).size()), c.werte) << a->Werte;
  }
}

// January: 31 days on 732 pixels, 23.61 a day; a night's column is RandLinks + Round(23.61 ·
// days since the 1st). Heights count 24 pixels an hour from 15:00 on the bottom line (row 469).
TEST(Ablesung, JupiterMondereignisUndRoterFleck) {
  const struct {
    const char* datei;
    int jahr, x, y;
    Zeitskala skala;
    const char* werte;  // nullptr: the day's times, no mark
  } faelle[] = {
      // Night of 9 January, column 239: the GRS transit at 17:50 (height 68, ring rows 399..402);
      // 26° on 1 Nov 2022 + 2°/month · (JD 2461050.201 − 2459884.5) / 30.4375 = 102.6°.
      {"_2026.txt", 2026, 239, 401, Zeitskala::Mez,
       "Großer Roter Fleck: Durchgang 09.01.2026 17:50 MEZ, Länge 102,6° (System II)"},
      // Io's shadow 15:48–18:04 stands at 239 − 4 + 2 = 237 (rows 395..450), its disc at 235.
      {"_2026.txt", 2026, 237, 420, Zeitskala::Mez, "Io: Schattendurchgang (S), 09.01.2026 15:48–18:04 MEZ"},
      {"_2026.txt", 2026, 234, 420, Zeitskala::Mez, "Io: Durchgang (D), 09.01.2026 15:49–18:05 MEZ"},
      // Night of 10 January, column 263: Ganymed's BV 16:53–20:14 at 259 (rows 343..424); three
      // pixels away still names it, four do not.
      {"_2026.txt", 2026, 262, 343, Zeitskala::Mez,
       "Ganymed: Bedeckung, dann Verfinsterung (BV), 10.01.2026 16:53–20:14 MEZ"},
      {"_2026.txt", 2026, 263, 380, Zeitskala::Mez, nullptr},
      // In UT every mark stands an hour (24 pixels) lower and says its time in UT.
      {"_2026.txt", 2026, 239, 425, Zeitskala::Ut,
       "Großer Roter Fleck: Durchgang 09.01.2026 16:50 UT, Länge 102,6° (System II)"},
      // The test file made by another program: a transit without a longitude. Night of 1
      // January, column 50, whose marks stand 4 pixels right, on the plot: the ring at 19:40
      // (rows 355..358) around column 54 beats Io's line at column 50.
      {"_2001.txt", 2001, 54, 357, Zeitskala::Mez,
       "Großer Roter Fleck: Durchgang 01.01.2001 19:40 MEZ, Länge nicht in der Jahresdatei"},
  };
  for (const auto& f : faelle) {
    const auto datei = std::filesystem::path(f.jahr == 2026 ? VELMORA_EXAMPLES : VELMORA_FIXTURES) / f.datei;
    auto t = JupiterTabellen(datei);
    ASSERT_TRUE(t) << f.datei;
    const Zeitraum z = ZeitraumSetzen(1, f.jahr);
    const Lage lage = LageVon(*AuswahlVon(Objekt::Jupiter), *t, z, f.skala, f.jahr);
    const auto a = Ablesen(Diagramm::Sichtbarkeit, f.x, f.y, lage,
                           GrsAusEinstellungszeile(EinstellungszeileLesen(datei)));
    ASSERT_TRUE(a) << f.x;
    if (f.werte)
      EXPECT_EQ(a->Werte, f.werte) << f.x << "," << f.y;
    else
      EXPECT_EQ(a->Werte.substr(0, 3), "SU ") << a->Werte;
  }
}

// Over the overview's visibility chart the read-out names the planets whose drawn line passes
// within 3 pixels of the pointer, with the line's time (4 pixels off, none); over a value chart
// every planet the chart draws, with its value at the pointer's date.
TEST(Ablesung, AllePlanetenNahDerLinie) {
  auto t = std::make_unique<Jahrestabellen>();
  Fehlerliste f;
  std::string ort;
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  LiesDaemmerung(datei, t->Sonne, ort, f);
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  const Uebersicht alle;
  alle.ZeilenLesen({Jahresdatei(datei), z}, *t, f);
  ASSERT_TRUE(f.empty());
  const Lage lage = LageVon(alle, *t, z, Zeitskala::Mez, 2026);
  // 10 January (column 68): Jupiter, at opposition, transits at midnight in the dark.
  const int x = RandLinks + 18;
  const auto spalte = alle::LinienspalteAn(lage, x);
  ASSERT_TRUE(spalte);
  const alle::Linienpunkt& meridian = spalte->Punkte[3][PlanetTag::Meridian - 1];
  ASSERT_EQ(meridian.Himmel, alle::Himmel::Dunkel);
  const int zeile = ZeileVonHoehe(meridian.Hoehe);
  const PlanetTag& jupiter = t->Planeten[3][ErsteNichtVor(t->Planeten[3], TagesNummerVon(10, 1, 2026))];
  char zeit[8];
  const int minuten = static_cast<int>(std::lround(jupiter.Zeit(PlanetTag::Meridian) * 60)) % 1440;
  std::snprintf(zeit, sizeof zeit, "%02d:%02d", minuten / 60, minuten % 60);
  for (const int d : {-3, 0, 3})
    EXPECT_NE(Ablesen(Diagramm::Sichtbarkeit, x, zeile + d, lage)->Werte.find(std::string("  Jupiter M ") + zeit),
              std::string::npos) << d;
  for (const int d : {-4, 4})
    EXPECT_EQ(Ablesen(Diagramm::Sichtbarkeit, x, zeile + d, lage)->Werte.find("Jupiter"), std::string::npos) << d;
  // On a value chart every planet it draws is named with its value at the pointer's date,
  // wherever the pointer stands, the curve nearest to it first and the others by their distance:
  // at the top of the brightness chart Venus at −3.9 m, at its bottom Neptune.
  const auto& d = werte::WertdiagrammVon(Diagramm::Leuchtkraft);
  const double datum = JahresAnsicht(z).SpaltenDatum(18);
  for (const auto& [y, erster] : {std::pair{RandOben, "Venus −3,"}, std::pair{RandOben + PlotHoehe, "Neptun 7,"}}) {
    std::vector<std::pair<int, std::string>> naechste;
    for (const Kurve& k : lage.Kurven)
      naechste.push_back({std::abs(ZeileVonHoehe(d.Skala.Hoehe(*werte::KurvenwertAm(*k.Tabelle, d, datum))) - y), k.Name});
    std::stable_sort(naechste.begin(), naechste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::string text = Ablesen(Diagramm::Leuchtkraft, x, y, lage)->Werte;
    EXPECT_TRUE(text.starts_with(std::string("Helligkeit: ") + erster)) << text;
    std::size_t vorher = 0;
    for (const auto& [abstand, name] : naechste) {
      const std::size_t stelle = text.find(" " + name + " ");
      ASSERT_NE(stelle, std::string::npos) << name << ": " << text;
      EXPECT_GE(stelle, vorher) << name << ": " << text;
      vorher = stelle;
    }
  }
  // The illuminated fraction has the curves of the planets with a phase only.
  const std::string beleuchtet = Ablesen(Diagramm::Beleuchtet, x, RandOben + 100, lage)->Werte;
  EXPECT_TRUE(beleuchtet.starts_with("Beleuchtet: ")) << beleuchtet;
  for (const char* name : {"Merkur", "Venus", "Mars"}) EXPECT_NE(beleuchtet.find(name), std::string::npos) << beleuchtet;
  EXPECT_EQ(beleuchtet.find("Jupiter"), std::string::npos) << beleuchtet;
}

}  // namespace
}  // namespace velmora
