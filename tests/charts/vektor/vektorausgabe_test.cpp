// The vector back end against the raster one: every chart of the model drawn by both.
#include "charts/vektor/vektorausgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/diagrammausgabe.h"
#include "app/planetenmodell.h"
#include "sky/objekte.h"
#include "tests/support/test_schrift.h"

namespace velmora {
namespace {

struct Still : Oberflaeche {
  std::string meldungen;
  void Status(std::string_view) override {}
  void Meldung(std::string_view t, bool) override { (meldungen += t) += '\n'; }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

// Whether a pixel carries ink: a clear step away from white (anti-aliased edges fade out).
bool Farbig(Farbe f) {
  const auto kanal = [&](int s) { return static_cast<int>((f >> s) & 0xFF); };
  return std::min({kanal(16), kanal(8), kanal(0)}) < 255 - 48;
}

// Whether two colours are alike: no channel further apart than an anti-aliased edge takes it.
bool Aehnlich(Farbe f, Farbe g) {
  for (const int s : {16, 8, 0})
    if (std::abs(static_cast<int>((f >> s) & 0xFF) - static_cast<int>((g >> s) & 0xFF)) > 64) return false;
  return true;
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

// The vector back end draws every layer where the raster one does: each chart drawn by both at
// 832 × 507 agrees within a pixel on nearly all of its inked pixels, both ways round, so a layer
// left out or misplaced in one of them fails. Jupiter in March 2026 (areas, the Moon's shade,
// moon events, Red Spot rings, phases, event marks) and the Moon's. Of the raster chart's inked
// pixels 99.3–99.9 % find their colour in the vector chart within a pixel (the rest: glyph edges
// of the hinted and the outline font); in every block at least 96 % find ink there, and the other
// way round at least 97 % (a vector chart without its phase symbols falls to 34 %).
TEST(VektorTest, VektorWieRaster) {
  Still ui;
  Planetenmodell modell{ui, test::TestSchrift(), VELMORA_EXAMPLES};
  modell.ObjektSetzen(Objekt::Jupiter);
  modell.MonatSetzen(3);
  modell.Starten(2026);
  for (const Objekt objekt : {Objekt::Jupiter, Objekt::Erdmond}) {
    modell.ObjektWaehlen(objekt);
    for (const Diagramm d : kAlleDiagramme) {
      const Bitmap vektor = VektorBild(BildBreite, BildHoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
      const Bitmap& raster = modell.Bitmap(d);
      const std::string name = std::string(Name(objekt)) + " " + DiagrammName(d);
      EXPECT_GE(Gedeckt(raster, vektor, true).Ganz, 0.99) << name;
      EXPECT_GE(Gedeckt(raster, vektor, false).Block, 0.9) << name;
      EXPECT_GE(Gedeckt(vektor, raster, false).Block, 0.9) << name;
    }
  }
  EXPECT_EQ(ui.meldungen, "");
}

}  // namespace
}  // namespace velmora
