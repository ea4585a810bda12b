// The cost of the raster layer: clearing the six charts, a chart's worth of curves, grid lines
// and labels, an area like the Moon's shade, loading the font (from Debian's file and through
// fontconfig), and writing one PNG.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "charts/leinwand.h"
#include "charts/png.h"
#include "charts/schrift.h"
#include "tests/support/test_schrift.h"
#include "charts/diagrammgeometrie.h"
#include "sky/kalendernamen.h"

namespace velmora {
namespace {

// What one chart asks of the canvas: four curves column by column, a dotted grid of 13 month
// and 18 hour lines, 31 labels on white cells and a few rings.
void ZeichneDiagramm(Leinwand& c, int verschiebung) {
  c.FillRect(0, 0, BildBreite + 1, BildHoehe + 1, kWeiss);
  std::array<Zugpunkt, PlotBreite + 1> zug;
  for (int kurve = 0; kurve < 4; ++kurve) {
    for (int j = 0; j <= PlotBreite; ++j)
      zug[static_cast<std::size_t>(j)] =
          AufPixel(RandLinks + j, 253 + static_cast<int>(150 * std::sin((j + verschiebung) * 0.017 + kurve)));
    c.Linienzug(zug, {Rgb(60 * kurve, 0, 255 - 60 * kurve), 2});
  }
  const Stift raster{Rgb(128, 128, 128), 1, StiftStil::Gepunktet, kWeiss};
  for (int m = 0; m <= 12; ++m)
    c.Linie(RandLinks + 61 * m, YVonUnten(RandUnten), RandLinks + 61 * m,
            YVonUnten(RandUnten + PlotHoehe), raster);
  for (int h = 0; h <= 18; ++h)
    c.Linie(RandLinks, YVonUnten(RandUnten + 24 * h), RandLinks + PlotBreite,
            YVonUnten(RandUnten + 24 * h), raster);
  for (int m = 0; m < 12; ++m) c.TextOut(RandLinks + 61 * m + 20, YVonUnten(RandUnten) + 4, MonatsNamen[m + 1], {});
  for (int h = 0; h <= 18; ++h)
    c.TextOut(8, YVonUnten(RandUnten + 24 * h) - 7, std::to_string((15 + h) % 24) + ":00", {});
  for (int i = 0; i < 20; ++i)
    c.Ellipse(100 + 30 * i - 4, 200, 100 + 30 * i + 4, 204, {Rgb(255, 0, 0)}, std::nullopt);
}

void BM_SechsDiagrammeLoeschen(benchmark::State& state) {
  std::array<Bitmap, 6> bilder{Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe),
                               Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe),
                               Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe)};
  for (auto _ : state)
    for (Bitmap& b : bilder) {
      Leinwand c(b, test::TestSchrift());
      c.FillRect(0, 0, BildBreite + 1, BildHoehe + 1, kWeiss);
      benchmark::DoNotOptimize(b.Daten());
    }
}
BENCHMARK(BM_SechsDiagrammeLoeschen)->Unit(benchmark::kMicrosecond);

void BM_SechsDiagrammeZeichnen(benchmark::State& state) {
  Bitmap b(BildBreite, BildHoehe);
  Leinwand c(b, test::TestSchrift());
  for (auto _ : state)
    for (int i = 0; i < 6; ++i) {
      ZeichneDiagramm(c, 40 * i);
      benchmark::DoNotOptimize(b.Daten());
    }
}
BENCHMARK(BM_SechsDiagrammeZeichnen)->Unit(benchmark::kMicrosecond);

// An area like the Moon's shade: a stroke per plot column between two steep curves, its colour
// changing from column to column.
void BM_MondSchatten(benchmark::State& state) {
  Bitmap b(BildBreite, BildHoehe);
  Leinwand c(b, test::TestSchrift());
  Spaltenflaeche schatten;
  for (int j = 0; j <= PlotBreite; ++j) {
    const double oben = 150 + 100 * std::sin(j * 0.2), unten = 300 + 100 * std::sin(j * 0.2 + 1);
    const Hoehe von{Runde(ZeileVonHoehe(0) - oben), ZeileVonHoehe(0) - oben};
    const Hoehe bis{Runde(ZeileVonHoehe(0) - unten), ZeileVonHoehe(0) - unten};
    schatten.Spanne(RandLinks + j, von, bis, Rgb(248, 248 - j % 48, 248 - j % 224));
  }
  for (auto _ : state) {
    c.Flaeche(schatten);
    benchmark::DoNotOptimize(b.Daten());
  }
}
BENCHMARK(BM_MondSchatten)->Unit(benchmark::kMicrosecond);

void BM_TausendBeschriftungen(benchmark::State& state) {
  Bitmap b(BildBreite, BildHoehe);
  Leinwand c(b, test::TestSchrift());
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) c.TextOut((i * 37) % 780, (i * 13) % 490, "Großer Roter Fleck 12:34", {});
  benchmark::DoNotOptimize(b.Daten());
}
BENCHMARK(BM_TausendBeschriftungen)->Unit(benchmark::kMicrosecond);

void BM_SchriftLaden(benchmark::State& state) {
  for (auto _ : state) {
    auto s = Schrift::Laden();
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SchriftLaden)->Unit(benchmark::kMillisecond);

// Where Debian's font file is missing: fontconfig reads all of its configuration first.
void BM_SchriftLadenUeberFontconfig(benchmark::State& state) {
  for (auto _ : state) {
    auto s = Schrift::Laden("/gibt/es/nicht.ttf");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SchriftLadenUeberFontconfig)->Unit(benchmark::kMillisecond);

void BM_PngSchreiben(benchmark::State& state) {
  Bitmap b(BildBreite, BildHoehe);
  Leinwand c(b, test::TestSchrift());
  ZeichneDiagramm(c, 0);
  const auto pfad = std::filesystem::temp_directory_path() /
                    ("velmora-bench-" + std::to_string(std::random_device{}()) + ".png");
  for (auto _ : state)
    if (const auto geschrieben = SchreibePng(b, pfad); !geschrieben) state.SkipWithError(geschrieben.Meldung().c_str());
  state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(pfad));
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_PngSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
