// Halt: the cancel flag of one computation. The thread that watches the computation sets it;
// the pieces of work and their long loops read it, so that a cancel stops them within
// milliseconds.
#pragma once

#include <atomic>

namespace velmora::ephem {

class Halt {
 public:
  void Setzen() { gesetzt_.store(true, std::memory_order_relaxed); }
  bool Gesetzt() const { return gesetzt_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> gesetzt_{false};
};

// For loops that may be given no Halt.
inline bool Gehalten(const Halt* halt) { return halt != nullptr && halt->Gesetzt(); }

}  // namespace velmora::ephem
