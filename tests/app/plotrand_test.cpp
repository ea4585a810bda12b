// No layer leaves its plot: every chart of a table of cases, drawn by the raster and the vector
// back end, scanned for coloured ink outside the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/diagrammausgabe.h"
#include "app/planetenmodell.h"
#include "charts/plotbeschnitt.h"
#include "charts/vektor/vektorausgabe.h"
#include "ephem/jahr_erzeugen.h"
#include "import/bahnelemente_leser.h"
#include "tests/support/test_schrift.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

struct Still : Oberflaeche {
  std::string meldungen;
  void Status(std::string_view) override {}
  void Meldung(std::string_view t, bool) override { (meldungen += t) += '\n'; }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

int Kanal(Farbe f, int s) { return static_cast<int>((f >> s) & 0xFF); }

// Whether `f` is `farbe` laid with some coverage over `grund` (the anti-aliased edge of a label or
// symbol in that colour), within the rounding of a channel or two.
bool Mischung(Farbe f, Farbe farbe, Farbe grund) {
  double deckung = -1;
  int weit = 0;
  for (const int s : {16, 8, 0}) {
    const int d = Kanal(farbe, s) - Kanal(grund, s);
    if (std::abs(d) > std::abs(weit)) {
      weit = d;
      deckung = static_cast<double>(Kanal(f, s) - Kanal(grund, s)) / d;
    }
  }
  if (weit == 0) return f == farbe;
  for (const int s : {16, 8, 0}) {
    const double erwartet = Kanal(grund, s) + deckung * (Kanal(farbe, s) - Kanal(grund, s));
    if (std::abs(Kanal(f, s) - erwartet) > 3) return false;
  }
  return deckung >= -0.01 && deckung <= 1.01;
}

// What may stand in colour around the plot: the grid and its labels are grey; the event marks'
// red ticks and labels stand over the curve, above the plot when the curve runs along its top;
// the Moon's phases have a row of their own above the year's plot.
bool Erlaubt(Farbe f) {
  constexpr Farbe kMarkenRot = Rgb(192, 0, 0), kMondHell = Rgb(255, 236, 140);
  if (Kanal(f, 16) == Kanal(f, 8) && Kanal(f, 8) == Kanal(f, 0)) return true;
  return Mischung(f, kMarkenRot, kWeiss) || Mischung(f, kMondHell, kWeiss) ||
         Mischung(f, kMondHell, kSchwarz);
}

// The pixels of chart `bild` (832 × 507) outside the plot that carry ink in colour: outside its
// frame lines, and the pixel right and below them that a 2-pixel pen on them covers.
std::vector<std::string> Aussen(const Bitmap& bild) {
  std::vector<std::string> aussen;
  for (int y = 0; y < bild.Hoehe(); ++y)
    for (int x = 0; x < bild.Breite(); ++x) {
      const bool imPlot = x >= kPlot.Links && x <= kPlot.Rechts + 1 && y >= kPlot.Oben && y <= kPlot.Unten + 1;
      if (imPlot || Erlaubt(bild.Pixel(x, y))) continue;
      if (aussen.size() < 3) {
        char text[64];
        std::snprintf(text, sizeof text, "(%d, %d) #%06X", x, y, bild.Pixel(x, y) & 0xFFFFFFu);
        aussen.emplace_back(text);
      } else {
        aussen.back() = "…";
      }
    }
  return aussen;
}

// The charts of the model as they stand, each by both back ends; the visibility chart alone
// with `nurSichtbarkeit`.
void Pruefen(Planetenmodell& modell, const std::string& fall, bool nurSichtbarkeit) {
  for (const Diagramm d : kAlleDiagramme) {
    if (nurSichtbarkeit && d != Diagramm::Sichtbarkeit) continue;
    const std::string name = fall + ", " + DiagrammName(d);
    EXPECT_EQ(Aussen(modell.Bitmap(d)), std::vector<std::string>{}) << name << ", Raster";
    const Bitmap vektor = VektorBild(BildBreite, BildHoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
    EXPECT_EQ(Aussen(vektor), std::vector<std::string>{}) << name << ", Vektor";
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
    std::filesystem::path ordner;
    int jahr;
  };
  for (const Ort& ort : {Ort{VELMORA_EXAMPLES, 2027}, Ort{VELMORA_EXAMPLES, 2026}, Ort{polar.Pfad(), 2026}}) {
    Still ui;
    Planetenmodell modell{ui, test::TestSchrift(), ort.ordner};
    modell.Starten(ort.jahr);
    for (const Fall& f : Objekte()) {
      f.waehlen(modell);
      const std::string fall = ort.ordner.filename().string() + " " + std::to_string(ort.jahr) + ", " + f.name;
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
    EXPECT_EQ(ui.meldungen, "");
  }
}

}  // namespace
}  // namespace velmora
