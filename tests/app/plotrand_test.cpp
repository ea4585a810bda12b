// No layer leaves its plot: every layer of the charts of a table of cases, drawn by the raster
// and the vector back end, scanned for ink outside the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ereignisliste.h"
#include "app/objekte/objektart.h"
#include "app/planetenmodell.h"
#include "app/zeichenschritte.h"
#include "charts/alle/planetenlinien.h"
#include "charts/mond/zeichne_mondphasen.h"
#include "charts/plotbeschnitt.h"
#include "charts/sichtbar/achsraster_sichtbarkeit.h"
#include "charts/vektor/vektorausgabe.h"
#include "charts/werte/beobachtungszeit.h"
#include "charts/werte/wertdiagramm.h"
#include "ephem/jahr_erzeugen.h"
#include "import/bahnelemente_leser.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

// The steps that label the margins: the grids, the Moon's phases (above the year's plot), the
// event marks over their curves and the curves' names. Every other step draws on the plot.
bool AmRand(const Zeichenschritt& s) {
  const std::string status = s.Status;
  for (const werte::Wertdiagramm& d : werte::Wertdiagramme())
    if (status == d.StatusRaster) return true;
  return status == kStatusAchsrasterSichtbarkeit || status == kStatusZeichneMondphasen ||
         status == kStatusEreignisseMarkieren || status == alle::kStatusZeichnePlanetennamen ||
         status == werte::kStatusRasterBeobachtungszeit;
}

// The pixels of chart `bild` (832 × 507) that carry ink outside the plot: outside its frame
// lines and the pixel right and below them that a 2-pixel pen on them covers. The first few.
std::string Aussen(const Bitmap& bild) {
  std::string aussen;
  int n = 0;
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x) {
      const bool imPlot = x >= kPlot.Links && x <= kPlot.Rechts + 1 && y >= kPlot.Oben && y <= kPlot.Unten + 1;
      if (imPlot || bild.Pixel(x, y) == kWeiss || ++n > 3) continue;
      char text[64];
      std::snprintf(text, sizeof text, "(%d, %d) #%06X ", x, y, bild.Pixel(x, y) & 0xFFFFFFu);
      aussen += text;
    }
  return n > 3 ? aussen + "… " + std::to_string(n) + " Pixel" : aussen;
}

// Each plot step of the charts of the model as they stand, alone on white paper, by both back
// ends; the visibility chart alone with `nurSichtbarkeit`.
void Pruefen(const Planetenmodell& modell, const std::string& fall, bool nurSichtbarkeit) {
  const Lage lage = LageVon(modell.Art(), modell.Tabellen(), modell.Zeitraum(), modell.Zeitskala(), modell.Jahr());
  std::vector<Zeichenschritt> schritte = modell.Art().SichtbarSchritte(lage);
  if (!nurSichtbarkeit)
    for (Zeichenschritt& s : modell.Art().WertSchritte(MarkenVon(modell.Art(), modell.Jahresereignisse())))
      schritte.push_back(std::move(s));
  for (const Zeichenschritt& s : schritte) {
    if (AmRand(s)) continue;
    const std::string name = fall + ", " + DiagrammName(s.Ziel) + ", " + s.Status;
    Bitmap raster(BildBreite, BildHoehe);
    Leinwand leinwand(raster, modell.Beschriftung());
    s.Zeichne(leinwand, lage);
    EXPECT_EQ(Aussen(raster), "") << name << " (Raster)";
    const Bitmap vektor = VektorBild(BildBreite, BildHoehe, modell.Beschriftung(),
                                     [&](Zeichenflaeche& c) { s.Zeichne(c, lage); });
    EXPECT_EQ(Aussen(vektor), "") << name << " (Vektor)";
  }
}

struct Fall {
  const char* name;
  std::function<void(Planetenmodell&)> waehlen;
};

// The objects whose lines run off the plot somewhere: the Moon's rise and set, the planets'
// elongation at ±180°, Jupiter's moon events at 09:00 and 15:00, the overview's lines, a comet's
// clock-change step, a star that never sets at 70° N.
std::vector<Fall> Objekte() {
  const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  const Bahnelemente* encke = liste ? KoerperSuchen(liste->Koerper, "2P/Encke") : nullptr;
  if (!encke) ADD_FAILURE() << "2P/Encke fehlt in BAHNELEMENTE.TXT";
  const Bahnelemente komet = encke ? *encke : Bahnelemente{};
  const auto objekt = [](const char* name, Objekt o) {
    return Fall{name, [o](Planetenmodell& m) { m.ObjektWaehlen(o); }};
  };
  return {
      objekt("Erdmond", Objekt::Erdmond), objekt("Merkur", Objekt::Merkur), objekt("Mars", Objekt::Mars),
      objekt("Jupiter", Objekt::Jupiter), objekt("Saturn", Objekt::Saturn), objekt("Alle", Objekt::Alle),
      {"2P/Encke", [komet](Planetenmodell& m) { m.KleinkoerperUebernehmen(komet); }},
      {"Kapella", [](Planetenmodell& m) { m.EigenesObjektUebernehmen("Kapella", Sternort{5.2782, 45.998}); }},
  };
}

// Berlin's years 2026 and 2027 from the examples, and 2026 at Tromsø (69°39' N), where the Sun
// does not set in summer and does not rise in December, made here by our ephemeris.
TEST(PlotrandTest, KeineTinteAusserhalbDesPlots) {
  test::TempVerzeichnis polar;
  ASSERT_TRUE(ephem::JahresdateiErzeugen({2026, {69.65, 18.96, 10, "Tromsø"}, kGrsVorgabe},
                                         polar / "_2026.txt", false));
  struct Ort {
    const char* name;
    std::filesystem::path ordner;
    int jahr;
  };
  for (const Ort& ort : {Ort{"Berlin", VELMORA_EXAMPLES, 2027}, Ort{"Berlin", VELMORA_EXAMPLES, 2026},
                         Ort{"Tromsø", polar.Pfad(), 2026}}) {
    Still ui;
    Planetenmodell modell{ui, test::TestSchrift(), ort.ordner};
    modell.Starten(ort.jahr);
    for (const Fall& f : Objekte()) {
      f.waehlen(modell);
      const std::string fall = std::string(ort.name) + " " + std::to_string(ort.jahr) + ", " + f.name;
      Pruefen(modell, fall, false);
      // The months where lines run off: Jupiter's moons in February, the clock change in
      // October, the polar night in December; each in summer time and in UT.
      for (const int monat : {2, 10, 12}) {
        modell.MonatWaehlen(monat);
        for (int skala = 0; skala < 3; ++skala, modell.ZeitskalaWeiter())
          if (skala != 1) Pruefen(modell, fall + ", Monat " + std::to_string(monat) + ", Zeitskala " + std::to_string(skala), true);
      }
      modell.MonatWaehlen(0);
      modell.ZeitskalaWeiter();
      modell.ZeitskalaWeiter();  // the year view in UT
      Pruefen(modell, fall + ", UT", true);
      modell.ZeitskalaWeiter();
    }
    EXPECT_EQ(ui.MeldungenText(), "");
  }
}

}  // namespace
}  // namespace velmora
