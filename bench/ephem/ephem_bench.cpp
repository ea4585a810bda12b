// What the window waits for when it makes a missing year file: a whole year for Berlin, computed
// into the file's text, on one thread and on two.
#include <benchmark/benchmark.h>

#include "ephem/jahresdatei.h"

namespace velmora::ephem {
namespace {

void BM_JahrBerechnen(benchmark::State& state) {
  Auftrag auftrag;  // field by field: GCC 12 warns wrongly about a nested initialiser's string
  auftrag.Jahr = 2026;
  auftrag.Ort = {52.52, 13.40, 34, "Berlin"};
  const auto geprueft = AuftragPruefen(auftrag);
  if (!geprueft) {
    state.SkipWithError(geprueft.Meldung().c_str());
    return;
  }
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto text = DateitextBerechnen(*geprueft, JahrAlsTagesfolge(auftrag.Jahr), threads);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_JahrBerechnen)->Arg(1)->Arg(2)->ArgName("threads")->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace velmora::ephem

BENCHMARK_MAIN();
