// Arbeitsteilung: runs the independent pieces of a computation on one or two threads. A piece
// runs wholly in one thread; which thread takes it does not change its result. Once the Halt is
// set, no further piece begins.
#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "ephem/halt.h"

namespace velmora::ephem {

// Reports the step in progress and the share of the work done, 0..1.
using Fortschritt = std::function<void(std::string_view schritt, double anteil)>;

struct Arbeit {
  const char* Name;  // the step, for the progress line
  double Anteil;     // its measured share of a whole year's work, 0..1
  std::function<void()> Tun;
};

class Arbeitsteilung {
 public:
  // `fortschritt` is called from the working threads, one call at a time.
  explicit Arbeitsteilung(int threads, const Halt* halt = nullptr, Fortschritt fortschritt = {});

  // Runs every piece, the largest first, and returns once all have ended.
  void Ausfuehren(std::vector<Arbeit> arbeiten);

  const Halt* Abbruch() const { return halt_; }
  bool Abgebrochen() const { return Gehalten(halt_); }
  // Reports a step outside the pieces (the start, the end) at the share done so far, or at 1.
  void Melden(std::string_view schritt, bool fertig = false);

 private:
  void Erledigt(const Arbeit& arbeit);

  int threads_;
  const Halt* halt_;
  Fortschritt fortschritt_;
  std::mutex meldung_;
  double erledigt_ = 0;  // the share done, guarded by meldung_
};

}  // namespace velmora::ephem
