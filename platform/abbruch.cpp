#include "platform/abbruch.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace velmora {

namespace {

// One temporary file's name, written while `zustand` is kBelegt and read by the handler only
// when it is kScharf.
struct Platz {
  enum : int { kFrei, kBelegt, kScharf };
  std::atomic<int> zustand{kFrei};
  char pfad[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

// A few files at a time are enough: a program writes one after the other, a window perhaps one
// per thread.
std::array<Platz, 8> plaetze;

constexpr std::array<int, 3> kSignale = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe only: unlink and raise. The handler was installed with SA_RESETHAND, so the
// default action is back, and the signal raised again is delivered when the handler returns.
extern "C" void Aufraeumen(int signal) {
  for (Platz& p : plaetze)
    if (p.zustand.load() == Platz::kScharf) ::unlink(p.pfad);
  ::raise(signal);
}

}  // namespace

void AbbruchSignaleAbfangen() {
  struct sigaction neu {};
  neu.sa_handler = Aufraeumen;
  sigemptyset(&neu.sa_mask);
  for (const int s : kSignale) sigaddset(&neu.sa_mask, s);  // one clean-up at a time
  neu.sa_flags = SA_RESETHAND;
  for (const int s : kSignale) {
    struct sigaction alt {};
    if (::sigaction(s, nullptr, &alt) == 0 && alt.sa_handler != SIG_IGN) ::sigaction(s, &neu, nullptr);
  }
}

namespace zwischendateien {

int Merken(const char* pfad) noexcept {
  const std::size_t laenge = std::strlen(pfad);
  if (laenge >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    int frei = Platz::kFrei;
    if (!plaetze[i].zustand.compare_exchange_strong(frei, Platz::kBelegt)) continue;
    std::memcpy(plaetze[i].pfad, pfad, laenge + 1);
    plaetze[i].zustand.store(Platz::kScharf);
    return static_cast<int>(i);
  }
  return -1;
}

void Vergessen(int platz) noexcept {
  if (platz >= 0) plaetze[static_cast<std::size_t>(platz)].zustand.store(Platz::kFrei);
}

}  // namespace zwischendateien
}  // namespace velmora
