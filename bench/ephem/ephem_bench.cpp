// What the window waits for when it makes a missing year file: a whole year for Berlin, computed
// into the file's text, on one thread and on two; the year table of a comet or minor planet
// from its elements (goal: 50 ms on one core); the sky's year of events at Berlin (goal:
// 100 ms on one core), with the node tables it starts from alone and the eclipses and
// occultations on those places, the share of the year they take.
#include <benchmark/benchmark.h>

#include "ephem/finsternisse.h"
#include "ephem/himmelsjahr.h"
#include "ephem/jahresdatei.h"
#include "ephem/kleinkoerper.h"
#include "ephem/zeit.h"
#include "import/bahnelemente_leser.h"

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

// The year 2026 at Berlin of a body of the example elements: 0 Ceres, 1 2P/Encke (near the Sun
// and the Earth in early 2027, so the year 2027), 2 the hyperbolic C/2017 K2.
void BM_KleinkoerperJahr(benchmark::State& state) {
  const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  const char* namen[] = {"(1) Ceres", "2P/Encke", "C/2017 K2 (PANSTARRS)"};
  const Bahnelemente* b = liste ? KoerperSuchen(liste->Koerper, namen[state.range(0)]) : nullptr;
  if (!b) {
    state.SkipWithError("BAHNELEMENTE.TXT fehlt");
    return;
  }
  const Standort berlin{52.52, 13.40, 34, "Berlin"};
  const int jahr = state.range(0) == 1 ? 2027 : 2026;
  for (auto _ : state) {
    auto tage = KleinkoerperTage(*b, berlin, JahrAlsTagesfolge(jahr));
    benchmark::DoNotOptimize(tage);
  }
}
BENCHMARK(BM_KleinkoerperJahr)->DenseRange(0, 2)->ArgName("koerper")->Unit(benchmark::kMillisecond);

// The three searches that need the site's view of the Moon's disc, on the places of 2026 (made
// once, outside the timing: the sky's year makes them for all its parts).
void BM_FinsternisseUndBedeckungen(benchmark::State& state) {
  const Standort berlin{52.52, 13.40, 34, "Berlin"};
  const Tagesfolge tage = JahrAlsTagesfolge(2026);
  const double von = MezTagesbeginn(tage.ErsterJdn);
  const double bis = MezTagesbeginn(tage.ErsterJdn + tage.Tage);
  Arbeitsteilung teilung(1);
  const Himmel himmel(von - kSuchrandTage, bis + kSuchrandTage, teilung);
  const Suchjahr jahr{himmel, 2026, von, bis, &berlin};
  for (auto _ : state) {
    auto sonne = Sonnenfinsternisse(jahr);
    auto mond = Mondfinsternisse(jahr);
    auto bedeckungen = Bedeckungen(jahr);
    benchmark::DoNotOptimize(sonne);
    benchmark::DoNotOptimize(mond);
    benchmark::DoNotOptimize(bedeckungen);
  }
}
BENCHMARK(BM_FinsternisseUndBedeckungen)->Unit(benchmark::kMillisecond);

void BM_Himmelsjahr(benchmark::State& state) {
  const Standort berlin{52.52, 13.40, 34, "Berlin"};
  for (auto _ : state) {
    auto jahr = HimmelsjahrVon(2026, berlin);
    benchmark::DoNotOptimize(jahr);
  }
}
BENCHMARK(BM_Himmelsjahr)->Unit(benchmark::kMillisecond);

// The share of the node tables (positions and apparent places over the year and its margins).
void BM_HimmelsjahrOrte(benchmark::State& state) {
  const Tagesfolge tage = JahrAlsTagesfolge(2026);
  const double von = MezTagesbeginn(tage.ErsterJdn) - kSuchrandTage;
  const double bis = MezTagesbeginn(tage.ErsterJdn + tage.Tage) + kSuchrandTage;
  for (auto _ : state) {
    Arbeitsteilung teilung(1);
    Himmel himmel(von, bis, teilung);
    benchmark::DoNotOptimize(himmel);
  }
}
BENCHMARK(BM_HimmelsjahrOrte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::ephem

BENCHMARK_MAIN();
