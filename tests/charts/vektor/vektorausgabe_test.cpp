// The vector back end against the raster one: every chart of the model drawn by both.
#include "charts/vektor/vektorausgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/diagrammausgabe.h"
#include "app/objekte/auswahl.h"
#include "app/planetenmodell.h"
#include "import/bahnelemente_leser.h"
#include "sky/objekte.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

// Whether a pixel carries ink: a clear step away from white (anti-aliased edges fade out).
bool Farbig(Farbe f) {
  const auto kanal = [&](int s) { return static_cast<int>((f >> s) & 0xFF); };
  return std::min({kanal(16), kanal(8), kanal(0)}) < 255 - 48;
}

// Whether the vector pixel g shows the raster pixel f's ink: no channel further apart than an
// anti-aliased edge takes it, or f laid over white with half a pixel's coverage or more (a line
// between two rows, whose middle row a grid line drawn later covers).
bool Aehnlich(Farbe f, Farbe g) {
  const auto kanal = [](Farbe c, int s) { return static_cast<int>((c >> s) & 0xFF); };
  bool nah = true;
  double wenigstens = 1, hoechstens = 0;  // the coverage each channel of g gives f over white
  for (const int s : {16, 8, 0}) {
    nah = nah && std::abs(kanal(f, s) - kanal(g, s)) <= 64;
    if (255 - kanal(f, s) < 64) continue;  // too close to white to tell a coverage
    const double deckung = (255.0 - kanal(g, s)) / (255.0 - kanal(f, s));
    wenigstens = std::min(wenigstens, deckung);
    hoechstens = std::max(hoechstens, deckung);
  }
  return nah || (wenigstens >= 0.5 && hoechstens <= 1.1 && hoechstens - wenigstens <= 0.15);
}

// How well the inked pixels of `a` are matched in `b`: those with a pixel of like colour (or, with
// `farbe` false, any inked pixel) in `b` within one pixel's distance, as a share of all, and the
// least share in any block of 24 × 24 pixels holding 40 inked pixels or more, so that a small
// layer left out (a phase symbol, a label) shows as much as a large one.
struct Deckung {
  double Ganz = 1;
  double Block = 1;
};
Deckung Gedeckt(const Bitmap& a, const Bitmap& b, bool farbe) {
  constexpr int kBlock = 24;
  const int spalten = (a.Breite() + kBlock - 1) / kBlock, zeilen = (a.Hoehe() + kBlock - 1) / kBlock;
  std::vector<long> farbig(static_cast<std::size_t>(spalten * zeilen)), gedeckt(farbig.size());
  for (int y = 0; y < a.Hoehe(); ++y)
    for (int x = 0; x < a.Breite(); ++x) {
      if (!Farbig(a.Pixel(x, y))) continue;
      bool nah = false;
      for (int v = std::max(0, y - 1); v <= std::min(b.Hoehe() - 1, y + 1) && !nah; ++v)
        for (int u = std::max(0, x - 1); u <= std::min(b.Breite() - 1, x + 1) && !nah; ++u)
          nah = farbe ? Aehnlich(a.Pixel(x, y), b.Pixel(u, v)) : Farbig(b.Pixel(u, v));
      const auto k = static_cast<std::size_t>(y / kBlock * spalten + x / kBlock);
      ++farbig[k];
      gedeckt[k] += nah;
    }
  Deckung d;
  long alle = 0, alleGedeckt = 0;
  for (std::size_t k = 0; k < farbig.size(); ++k) {
    alle += farbig[k];
    alleGedeckt += gedeckt[k];
    if (farbig[k] >= 40) d.Block = std::min(d.Block, static_cast<double>(gedeckt[k]) / static_cast<double>(farbig[k]));
  }
  if (alle > 0) d.Ganz = static_cast<double>(alleGedeckt) / static_cast<double>(alle);
  return d;
}

// The kinds of object the charts are compared for, each with the paths of its seven SVG documents
// (in the order of kAlleDiagramme), as counted when the lines became polylines. A chart drawn in
// steps of a pixel (the overview's year view held 7 432 paths when its lines were drawn so,
// Jupiter's 1 453), or a layer drawn twice or not at all, moves them far beyond the 15 % allowed
// here for small changes of a layer.
struct Art {
  const char* name;
  std::function<void(Planetenmodell&)> waehlen;
  std::array<int, kAnzahlDiagramme> pfade;
};

std::vector<Art> Arten() {
  const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  const Bahnelemente* encke = liste ? KoerperSuchen(liste->Koerper, "2P/Encke") : nullptr;
  if (!encke) ADD_FAILURE() << "2P/Encke fehlt in BAHNELEMENTE.TXT";
  const Bahnelemente komet = encke ? *encke : Bahnelemente{};
  return {
      {"Jupiter im März", [](Planetenmodell& m) { m.ObjektWaehlen(Objekt::Jupiter); }, {940, 147, 105, 172, 126, 149, 109}},
      {"Erdmond", [](Planetenmodell& m) { m.ObjektWaehlen(Objekt::Erdmond); }, {743, 147, 97, 228, 126, 146, 107}},
      {"Alle Planeten", [](Planetenmodell& m) { m.ObjektWaehlen(Objekt::Alle); }, {831, 211, 164, 267, 148, 215, 160}},
      {"Wega", [](Planetenmodell& m) { m.EigenesObjektUebernehmen("Wega", Sternort{18.6156, 38.7836}); },
       {829, 169, 128, 167, 150, 167, 109}},
      {"2P/Encke", [komet](Planetenmodell& m) { m.KleinkoerperUebernehmen(komet); }, {745, 147, 126, 172, 126, 149, 109}},
  };
}

int Pfade(const std::vector<std::uint8_t>& svg) {
  const std::string_view text(reinterpret_cast<const char*>(svg.data()), svg.size());
  int n = 0;
  for (std::size_t i = text.find("<path"); i != std::string_view::npos; i = text.find("<path", i + 1)) ++n;
  return n;
}

// The vector back end draws every layer where the raster one does: each chart drawn by both at
// 832 × 507 agrees within a pixel on nearly all of its inked pixels, both ways round, so a layer
// left out or misplaced in one of them fails. Every kind of object in March 2026: Jupiter (areas,
// the Moon's shade over them, moon events, Red Spot rings, phases, event marks), the Moon, the
// overview (its lines, names and seven curves), a fixed own object and a comet. Of the raster
// chart's inked pixels 99.3–99.9 % find their colour in the vector chart within a pixel (the
// rest: glyph edges of the hinted and the outline font); in every block at least 96 % find ink
// there, and the other way round at least 97 % (a vector chart without its phase symbols falls
// to 34 %). The SVG documents of the same charts hold the paths of the table above, and the
// overview's visibility chart at most twice Jupiter's.
TEST(VektorTest, VektorWieRasterFuerJedeArt) {
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), VELMORA_EXAMPLES};
  modell.ObjektSetzen(Objekt::Jupiter);
  modell.MonatSetzen(3);
  modell.Starten(2026);
  std::map<std::string, int> sichtbarkeitspfade;
  for (const Art& art : Arten()) {
    art.waehlen(modell);
    for (std::size_t i = 0; i < kAnzahlDiagramme; ++i) {
      const Diagramm d = kAlleDiagramme[i];
      const Bitmap vektor = VektorBild(BildBreite, BildHoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
      const Bitmap& raster = modell.Bitmap(d);
      const std::string name = std::string(art.name) + " " + DiagrammName(d);
      EXPECT_GE(Gedeckt(raster, vektor, true).Ganz, 0.99) << name;
      EXPECT_GE(Gedeckt(raster, vektor, false).Block, 0.9) << name;
      EXPECT_GE(Gedeckt(vektor, raster, false).Block, 0.9) << name;
      const auto svg = VektorSvg(modell.Beschriftung(), VektorZeichnung(modell, d));
      ASSERT_TRUE(svg) << name;
      const int pfade = Pfade(*svg);
      EXPECT_NEAR(pfade, art.pfade[i], 0.15 * art.pfade[i]) << name;
      if (d == Diagramm::Sichtbarkeit) sichtbarkeitspfade[art.name] = pfade;
    }
  }
  EXPECT_LE(sichtbarkeitspfade["Alle Planeten"], 2 * sichtbarkeitspfade["Jupiter im März"]);
  EXPECT_EQ(ui.MeldungenText(), "");
}

}  // namespace
}  // namespace velmora
