#include "ephem/arbeitsteilung.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace velmora::ephem {

namespace {
// The measured shares add up to about 1; the last per cent is left to the end of the whole.
constexpr double kHoechstensVorDemEnde = 0.99;
}  // namespace

Arbeitsteilung::Arbeitsteilung(int threads, const Halt* halt, Fortschritt fortschritt)
    : threads_(std::max(threads, 1)), halt_(halt), fortschritt_(std::move(fortschritt)) {}

void Arbeitsteilung::Ausfuehren(std::vector<Arbeit> arbeiten) {
  // The largest first, so that the threads end at about the same time.
  std::stable_sort(arbeiten.begin(), arbeiten.end(),
                   [](const Arbeit& a, const Arbeit& b) { return a.Anteil > b.Anteil; });
  std::atomic<std::size_t> naechste{0};
  const auto arbeiter = [&] {
    for (std::size_t i = naechste++; i < arbeiten.size() && !Abgebrochen(); i = naechste++) {
      Melden(arbeiten[i].Name);
      arbeiten[i].Tun();
      Erledigt(arbeiten[i]);
    }
  };
  {
    std::vector<std::jthread> helfer;
    for (int t = 1; t < threads_; ++t) helfer.emplace_back(arbeiter);
    arbeiter();
  }  // joins the helpers
}

void Arbeitsteilung::Melden(std::string_view schritt, bool fertig) {
  if (!fortschritt_) return;
  const std::lock_guard sperre(meldung_);
  if (fertig) erledigt_ = 1;
  fortschritt_(schritt, erledigt_);
}

void Arbeitsteilung::Erledigt(const Arbeit& arbeit) {
  if (!fortschritt_) return;
  const std::lock_guard sperre(meldung_);
  erledigt_ = std::min(erledigt_ + arbeit.Anteil, kHoechstensVorDemEnde);
  fortschritt_(arbeit.Name, erledigt_);
}

}  // namespace velmora::ephem
