// The observing time of a year: the nights sampled once after the year is read
// (BM_Beobachtungsjahr), then a setting changed, Jupiter alone and the overview's planets
// (BM_Beobachtung: 0 the defaults, 1 at 20° above the shipped profile of trees, moon-free), and a
// setting changed in the window with the chart drawn again (BM_BedingungenWaehlen).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/beobachtung.h"
#include "app/objekte/auswahl.h"
#include "app/planetenmodell.h"
#include "import/horizontdatei.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

std::unique_ptr<Planetenmodell> Jahr2027(Still& ui) {
  auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), VELMORA_EXAMPLES);
  m->Starten(2027);
  return m;
}

Beobachtungsjahr Sammeln(const Planetenmodell& m, Objekt objekt) {
  return *BeobachtungsjahrDerDatei(*AuswahlVon(objekt), m.Datei(), m.Tabellen().Sonne, m.Zeitraum());
}

void BM_Beobachtungsjahr(benchmark::State& state) {
  Still ui;
  const auto m = Jahr2027(ui);
  const Objekt objekt = state.range(0) ? Objekt::Alle : Objekt::Jupiter;
  for (auto _ : state) benchmark::DoNotOptimize(Sammeln(*m, objekt));
}
BENCHMARK(BM_Beobachtungsjahr)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Beobachtung(benchmark::State& state, Objekt objekt) {
  Still ui;
  const auto m = Jahr2027(ui);
  const Beobachtungsjahr jahr = Sammeln(*m, objekt);
  Beobachtungsbedingungen b;
  if (state.range(0)) {
    b = {20, *HorizontprofilLesen(std::filesystem::path(VELMORA_FIXTURES) / "horizont_baeume.txt"), true};
  }
  for (auto _ : state)
    for (std::size_t k = 0; k < jahr.Kurven(); ++k) benchmark::DoNotOptimize(jahr.Naechte(k, b));
}
void BM_Beobachtung(benchmark::State& state) { Beobachtung(state, Objekt::Jupiter); }
void BM_BeobachtungAlle(benchmark::State& state) { Beobachtung(state, Objekt::Alle); }
BENCHMARK(BM_Beobachtung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeobachtungAlle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A setting changed in the window: the nights from the samples, then the visibility chart drawn
// again (Jupiter at 20° and 25° above the trees by turns, the year's samples kept).
void BM_BedingungenWaehlen(benchmark::State& state) {
  Still ui;
  const auto m = Jahr2027(ui);
  const Horizontprofil baeume = *HorizontprofilLesen(std::filesystem::path(VELMORA_FIXTURES) / "horizont_baeume.txt");
  m->ObjektWaehlen(Objekt::Jupiter);
  m->BedingungenWaehlen({20, baeume, false});
  double grad = 20;
  for (auto _ : state) {
    grad = grad == 20 ? 25 : 20;
    m->BedingungenWaehlen({grad, baeume, false});
  }
}
BENCHMARK(BM_BedingungenWaehlen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
