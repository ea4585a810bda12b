// Nothing is invented where the year file is silent: a planet section that breaks off draws
// nothing after its last good row, and the read-out says there is no data there; at a polar site
// the Moon up all night in the polar night is shaded, though the file gives neither its rise and
// set nor the Sun's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ablesung.h"
#include "app/planetenmodell.h"
#include "charts/geometrie.h"
#include "ephem/jahr_erzeugen.h"
#include "sky/tagesnummer.h"
#include "charts/diagrammgeometrie.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

// The shipped year 2027 with Mars's 48th row (17 February) made unreadable: its reader keeps the
// 47 rows before it, 1 January to 16 February.
std::string Abgebrochen() {
  std::string text = test::Inhalt(std::filesystem::path(VELMORA_EXAMPLES) / "_2027.txt");
  const std::size_t mars = text.find("-MARS-");
  const std::size_t zeile = text.find("17.02.2027", mars);
  text.replace(zeile, 2, "1x");
  return text;
}

// Whether column x of `bild` holds a pixel of colour `farbe`.
bool InSpalte(const Bitmap& bild, int x, Farbe farbe) {
  for (int y = 0; y < bild.Hoehe(); ++y)
    if (bild.Pixel(x, y) == farbe) return true;
  return false;
}

// 16 February is columns 50 + 2 · 46 = 142 and 143: the visible stretches, the rise, transit and
// set lines and the value curves end with that day (a 2-pixel line's last stamp covers one column
// more), where they used to run on straight to December. On the next night and day the read-out says there are no data; on 16 February it
// gives the values.
TEST(Datenrand, AbgebrochenerAbschnittEndetAnSeinerLetztenZeile) {
  test::TempVerzeichnis dir;
  dir.Schreiben("_2027.txt", Abgebrochen());
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), dir.Pfad()};
  modell.ObjektSetzen(Objekt::Mars);
  modell.Starten(2027);
  // The reader names the line and says how much of the year it kept.
  ASSERT_EQ(ui.Meldungen.size(), 2u);
  EXPECT_NE(ui.Meldungen[0].find("1x.02.2027"), std::string::npos) << ui.Meldungen[0];
  EXPECT_NE(ui.Meldungen[1].find("47 von 365"), std::string::npos) << ui.Meldungen[1];
  ASSERT_EQ(modell.Tabellen().Planet.Anzahl(), 47);

  constexpr int kLetzte = RandLinks + 2 * 46 + 1;
  const struct {
    Diagramm diagramm;
    std::vector<Farbe> farben;
  } faelle[] = {
      {Diagramm::Sichtbarkeit, {Rgb(192, 255, 128), Rgb(0, 128, 0), Rgb(255, 255, 0), Rgb(255, 0, 0)}},
      {Diagramm::Leuchtkraft, {Rgb(0, 128, 0)}},
      {Diagramm::Elongation, {Rgb(0, 128, 0)}},
      {Diagramm::Entfernung, {Rgb(0, 128, 0)}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(DiagrammName(f.diagramm));
    const Bitmap& bild = modell.Bitmap(f.diagramm);
    bool bisher = false;
    for (const Farbe farbe : f.farben) {
      bisher = bisher || InSpalte(bild, kLetzte - 1, farbe);
      for (int x = kLetzte + 2; x < BildBreite; ++x) ASSERT_FALSE(InSpalte(bild, x, farbe)) << x;
    }
    EXPECT_TRUE(bisher);
  }

  const auto werte = [&](Diagramm d, int x) {
    const auto a = modell.Ablesen(d, x, 300);
    return a ? a->Werte : "";
  };
  EXPECT_NE(werte(Diagramm::Sichtbarkeit, kLetzte).find("Mars A "), std::string::npos);
  EXPECT_NE(werte(Diagramm::Sichtbarkeit, kLetzte + 1).find("Mars: keine Daten"), std::string::npos);
  EXPECT_EQ(werte(Diagramm::Entfernung, kLetzte), "Entfernung 0,6798 AU");
  EXPECT_EQ(werte(Diagramm::Entfernung, kLetzte + 1), "Entfernung: keine Daten");
  EXPECT_EQ(werte(Diagramm::Entfernung, 700), "Entfernung: keine Daten");
}

// Tromsø (69°39' N) in December 2026, made by our ephemeris: the Sun does not rise, and around the
// full moon of the 24th the Moon does not set. That night is shaded from the plot's bottom to its
// top, in the colour of a Moon nearly full; at the new moon of the 9th, below the horizon all
// day, nothing is.
TEST(Datenrand, PolarnachtMitMondUeberDemHorizont) {
  test::TempVerzeichnis polar;
  ASSERT_TRUE(ephem::JahresdateiErzeugen({2026, {69.65, 18.96, 10, "Tromsø"}, kGrsVorgabe},
                                         polar / "_2026.txt", false));
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), polar.Pfad()};
  modell.MonatSetzen(12);
  modell.Starten(2026);
  EXPECT_TRUE(ui.Meldungen.empty());
  const Bitmap& bild = modell.Bitmap(Diagramm::Sichtbarkeit);
  const Ansicht a = SichtbarAnsicht(modell.Zeitraum());
  const int vollmond = a.X(TagesNummerVon(24, 12, 2026)) + 5;
  for (const int y : {RandOben + 2, RandOben + PlotHoehe / 2 + 5, RandOben + PlotHoehe - 30}) {
    const Farbe f = bild.Pixel(vollmond, y);
    EXPECT_EQ((f >> 16) & 0xFF, 248u) << y;
    EXPECT_LT(f & 0xFF, 100u) << y;  // 248 − 224 · the illuminated fraction
  }
  const int neumond = a.X(TagesNummerVon(9, 12, 2026)) + 5;
  EXPECT_EQ(bild.Pixel(neumond, RandOben + PlotHoehe / 2 + 5), kWeiss);
}

}  // namespace
}  // namespace velmora
