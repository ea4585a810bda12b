// What a user waits for: the start-up sequence, a year change and a month change on a full
// year file of the shipped examples, against the floor of reading the file's bytes and filling
// six chart bitmaps white; and the charts drawn at a scale and written as a PDF document.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/diagrammausgabe.h"
#include "app/ereignisliste.h"
#include "app/ereignisse.h"
#include "app/objekte/auswahl.h"
#include "app/planetenmodell.h"
#include "app/zeichenschritte.h"
#include "charts/png.h"
#include "charts/schrift.h"
#include "charts/schriftgroessen.h"
#include "import/bahnelemente_leser.h"
#include "import/leser.h"
#include "tests/support/test_schrift.h"
#include "tests/support/stille_oberflaeche.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using Still = test::StilleOberflaeche;

constexpr int kJahr = 2026;

bool BeispielDa(benchmark::State& state) {
  if (std::filesystem::exists(std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt")) return true;
  state.SkipWithError("examples/_2026.txt fehlt");
  return false;
}

// A model started on the example year with Jupiter selected (the object with the most data).
std::unique_ptr<Planetenmodell> Gestartet(Still& ui, Objekt objekt = Objekt::Jupiter) {
  auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), VELMORA_EXAMPLES);
  m->ObjektSetzen(objekt);
  m->Starten(kJahr);
  return m;
}

void BM_Start(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  for (auto _ : state) benchmark::DoNotOptimize(Gestartet(ui));
}
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond);

// A year change, back and forth between the two shipped example years.
// Year changes back and forth between kJahr and the next with `objekt` selected; with `wahr` the
// marks take both years' true moments, handed to the model beforehand as the window does.
void Jahreswechsel(benchmark::State& state, Objekt objekt, bool wahr = false) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui, objekt);
  for (int i = 0; i < 2 && wahr; ++i) {
    m->JahresereignisseSetzen(std::make_shared<const Jahresereignisse>(JahresereignisseVon(m->Zeitraum())));
    m->JahrWaehlen(i == 0 ? kJahr + 1 : kJahr);
  }
  int jahr = kJahr;
  for (auto _ : state) {
    jahr = jahr == kJahr ? kJahr + 1 : kJahr;
    m->JahrWaehlen(jahr);
  }
}
void BM_Neuberechnung(benchmark::State& state) { Jahreswechsel(state, Objekt::Jupiter); }
BENCHMARK(BM_Neuberechnung)->Unit(benchmark::kMillisecond);
// The Moon's year change: its event marks (BM_EreignisseMarkieren/0) are the most of any object.
void BM_NeuberechnungMond(benchmark::State& state) { Jahreswechsel(state, Objekt::Erdmond); }
BENCHMARK(BM_NeuberechnungMond)->Unit(benchmark::kMillisecond);
// The same two year changes with the marks at the true moments.
void BM_NeuberechnungWahr(benchmark::State& state) { Jahreswechsel(state, Objekt::Jupiter, true); }
BENCHMARK(BM_NeuberechnungWahr)->Unit(benchmark::kMillisecond);
void BM_NeuberechnungMondWahr(benchmark::State& state) { Jahreswechsel(state, Objekt::Erdmond, true); }
BENCHMARK(BM_NeuberechnungMondWahr)->Unit(benchmark::kMillisecond);
// Finding the true moments of a year, once: of all bodies as the window does in a thread of its
// own, of one object's bodies as velmora-render does.
void Jahresereignisse(benchmark::State& state, const std::vector<ephem::Koerper>& koerper) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui);
  for (auto _ : state) benchmark::DoNotOptimize(JahresereignisseVon(m->Zeitraum(), koerper));
}
void BM_Jahresereignisse(benchmark::State& state) { Jahresereignisse(state, ephem::AlleKoerper()); }
BENCHMARK(BM_Jahresereignisse)->Unit(benchmark::kMillisecond);
void BM_JahresereignisseJupiter(benchmark::State& state) { Jahresereignisse(state, {ephem::Koerper::Jupiter}); }
BENCHMARK(BM_JahresereignisseJupiter)->Unit(benchmark::kMillisecond);
void BM_JahresereignisseMond(benchmark::State& state) { Jahresereignisse(state, {ephem::Koerper::Mond}); }
BENCHMARK(BM_JahresereignisseMond)->Unit(benchmark::kMillisecond);
// The overview's year change: seven planet sections read, all their lines, names and curves
// drawn (goal: at most 3 ms).
void BM_NeuberechnungAlle(benchmark::State& state) { Jahreswechsel(state, Objekt::Alle); }
BENCHMARK(BM_NeuberechnungAlle)->Unit(benchmark::kMillisecond);

// Month changes back and forth between the year and March with `objekt` selected: the
// visibility chart alone.
void Monatswechsel(benchmark::State& state, Objekt objekt) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui, objekt);
  int monat = 0;
  for (auto _ : state) {
    monat = monat == 0 ? 3 : 0;
    m->MonatWaehlen(monat);
  }
}
void BM_Neuzeichnung(benchmark::State& state) { Monatswechsel(state, Objekt::Jupiter); }
BENCHMARK(BM_Neuzeichnung)->Unit(benchmark::kMillisecond);
// The same for the overview: its planets' lines and names.
void BM_NeuzeichnungAlle(benchmark::State& state) { Monatswechsel(state, Objekt::Alle); }
BENCHMARK(BM_NeuzeichnungAlle)->Unit(benchmark::kMillisecond);

// The six charts drawn anew at scale k (1 to 4), as for print and export (velmora-render
// --scale, --pdf): the pixels grow with k², and so should the time, no faster.
void BM_Massstab(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui);
  const int k = static_cast<int>(state.range(0));
  Schriftgroessen schriften(test::TestSchrift());
  const auto schrift = schriften.Fuer(k);
  if (!schrift) return state.SkipWithError(schrift.Meldung().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(m->Gezeichnet(**schrift, k));
}
BENCHMARK(BM_Massstab)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// velmora-render --pdf: the six charts drawn by the vector back end as the six pages of a PDF
// document (cairo) and written through the safe writer into a temporary folder; the counter
// "bytes" is the document's size.
void BM_Pdf(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui);
  const test::TempVerzeichnis ordner;
  const auto pdf = ordner / "diagramme.pdf";
  for (auto _ : state)
    if (const auto g = PdfSpeichern(*m, kAlleDiagramme, pdf); !g)
      return state.SkipWithError(g.Meldung().c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// velmora-render --out without the disk: the six charts of the started model encoded as PNG
// files in memory; the counter "bytes" is their sum.
void BM_SechsPng(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Diagramm d : kAlleDiagramme) bytes += PngDatei(m->Bitmap(d)).laenge;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SechsPng)->Unit(benchmark::kMillisecond);

// The window at twice the default size on a 2× screen: the visibility chart drawn by the vector
// back end into 1664 × 1014 device pixels.
void BM_VektorSichtbarkeit(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui);
  for (auto _ : state)
    benchmark::DoNotOptimize(VektorBild(2 * BildBreite, 2 * BildHoehe, m->Beschriftung(),
                                        VektorZeichnung(*m, Diagramm::Sichtbarkeit)));
}
BENCHMARK(BM_VektorSichtbarkeit)->Unit(benchmark::kMillisecond);

// A maximised window on a full-HD screen: one chart drawn anew by the vector back end into
// 1920 × 1170 device pixels, as after every resize (goal: one frame, 16 ms). Arguments: the kind
// of object (0 the Moon, 1 Jupiter with its moons, 2 the overview, 3 the fixed own object Wega,
// 4 the comet Hale-Bopp), the chart (0 visibility … 5 distance) and the month (0 the year).
void BM_VektorNeuzeichnung(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), VELMORA_EXAMPLES);
  switch (state.range(0)) {
    case 0: m->ObjektSetzen(Objekt::Erdmond); break;
    case 1: m->ObjektSetzen(Objekt::Jupiter); break;
    case 2: m->ObjektSetzen(Objekt::Alle); break;
    case 3: m->EigenesSetzen(EigenesObjekt("Wega", Sternort{18 + 36 / 60.0 + 56 / 3600.0, 38 + 47 / 60.0 + 1 / 3600.0})); break;
    default: {
      const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
      const Bahnelemente* koerper = liste ? KoerperSuchen(liste->Koerper, "C/1995 O1 (Hale-Bopp)") : nullptr;
      if (!koerper) return state.SkipWithError("Hale-Bopp fehlt in BAHNELEMENTE.TXT");
      m->EigenesSetzen(KleinkoerperObjekt(*koerper));
    }
  }
  m->MonatSetzen(static_cast<int>(state.range(2)));
  m->Starten(kJahr);
  const auto d = static_cast<Diagramm>(state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(VektorBild(1920, 1170, m->Beschriftung(), VektorZeichnung(*m, d)));
}
BENCHMARK(BM_VektorNeuzeichnung)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0}})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0}, {3}})
    ->Unit(benchmark::kMillisecond);

// The floor: the bytes of the year file read in one go and six chart bitmaps filled white. The
// bitmaps live across iterations, as the model's live across a year change.
void BM_Boden(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  std::vector<Bitmap> bilder(kAnzahlDiagramme, Bitmap(BildBreite, BildHoehe));
  const auto pixel = static_cast<std::size_t>(BildBreite) * BildHoehe;
  for (auto _ : state) {
    std::ifstream in(datei, std::ios::binary);
    std::string bytes(std::filesystem::file_size(datei), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
    for (Bitmap& b : bilder) {
      std::fill(b.Daten(), b.Daten() + pixel, kWeiss);
      benchmark::DoNotOptimize(b.Daten());
    }
  }
}
BENCHMARK(BM_Boden)->Unit(benchmark::kMillisecond);

// The year change's reading alone: the year file read once and the sun, Moon and Jupiter
// sections (with the Red Spot and the moon events) taken from it, as Einlesen does.
void BM_Einlesen(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  const auto pfad = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  auto t = std::make_unique<Jahrestabellen>();
  std::string ort;
  for (auto _ : state) {
    Fehlerliste m;
    const Jahresdatei datei(pfad);
    LiesDaemmerung(datei, t->Sonne, ort, m);
    LiesMond(datei, t->Mond, m);
    LiesPlanet(datei, AngabeVon(Objekt::Jupiter), *t, m);
    benchmark::DoNotOptimize(t.get());
  }
}
BENCHMARK(BM_Einlesen)->Unit(benchmark::kMicrosecond);

// What the year's events add to a year change: the silent steps that find them and mark them on
// the elongation, brightness and distance charts (each finds the object's events anew), on the
// tables of 2026 for object range(0): 0 the Moon (about fifty events), 2 Venus, 4 Jupiter, 9 the
// overview (its marks and curve names placed clear of each other and of the curves, which the
// steps work out in the first run and share with the overview's curve steps).
void BM_EreignisseMarkieren(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui, *ObjektVonNummer(static_cast<int>(state.range(0))));
  Diagramme ziel(test::TestSchrift());
  const Lage lage = LageVon(m->Art(), m->Tabellen(), m->Zeitraum(), m->Zeitskala(), m->Jahr());
  const std::vector<Zeichenschritt> alle = m->Art().WertSchritte(MarkenVon(m->Art(), nullptr));
  std::vector<const Zeichenschritt*> schritte;
  for (const Zeichenschritt& s : alle)
    if (std::string_view(s.Status) == kStatusEreignisseMarkieren) schritte.push_back(&s);
  for (auto _ : state)
    for (const Zeichenschritt* s : schritte) s->Zeichne(ziel.LeinwandVon(s->Ziel), lage);
}
BENCHMARK(BM_EreignisseMarkieren)->Arg(0)->Arg(2)->Arg(4)->Arg(9)->Unit(benchmark::kMicrosecond);

// Finding the events alone, once, for the objects of BM_EreignisseMarkieren.
void BM_Ereignisse(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = Gestartet(ui, *ObjektVonNummer(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(m->Art().Ereignisse(m->Tabellen()));
}
BENCHMARK(BM_Ereignisse)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// One read-out under the mouse, as each move of the pointer asks for it, swept across the plot:
// 0 the visibility chart in Jupiter's month view (with its moon events and Red Spot rings),
// 1 in the year view, 2 the elongation chart.
void BM_Ablesen(benchmark::State& state) {
  if (!BeispielDa(state)) return;
  Still ui;
  auto m = std::make_unique<Planetenmodell>(ui, test::TestSchrift(), VELMORA_EXAMPLES);
  m->ObjektSetzen(Objekt::Jupiter);
  const int fall = static_cast<int>(state.range(0));
  m->MonatSetzen(fall == 0 ? 1 : 0);
  m->Starten(kJahr);
  const Diagramm diagramm = fall == 2 ? Diagramm::Elongation : Diagramm::Sichtbarkeit;
  int x = RandLinks, y = RandOben;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m->Ablesen(diagramm, x, y));
    x = RandLinks + (x - RandLinks + 1) % (PlotBreite + 1);
    y = RandOben + (y - RandOben + 7) % (PlotHoehe + 1);
  }
}
BENCHMARK(BM_Ablesen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The console output, and the real and processor time per iteration of each benchmark for the
// ratio. On a machine shared with other work the processor time is the steadier figure.
class MitVerhaeltnis : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions (as `make bench` runs them) the median counts, else the single run.
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      const bool einzeln = r.run_type == Run::RT_Iteration && r.iterations > 0;
      if (median || (einzeln && !zeiten_.contains(r.run_name.str())))
        zeiten_[r.run_name.str()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    }
  }
  // BM_Neuberechnung / BM_Boden in real and processor time, or nullopt when either did not run.
  std::optional<std::pair<double, double>> Verhaeltnis() const {
    const auto jahr = zeiten_.find("BM_Neuberechnung"), boden = zeiten_.find("BM_Boden");
    if (jahr == zeiten_.end() || boden == zeiten_.end() || boden->second.first <= 0 ||
        boden->second.second <= 0)
      return std::nullopt;
    return std::pair{jahr->second.first / boden->second.first,
                     jahr->second.second / boden->second.second};
  }

 private:
  std::map<std::string, std::pair<double, double>> zeiten_;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  velmora::MitVerhaeltnis bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  benchmark::Shutdown();
  if (const auto v = bericht.Verhaeltnis())
    std::printf("Jahreswechsel / Boden (BM_Neuberechnung / BM_Boden): %.2f (Prozessorzeit: %.2f)\n",
                v->first, v->second);
  return 0;
}
