// Where the overview's names may stand: boxes taken one after another, a new one only where it
// keeps clear of every box taken before, so that no name is written over another.
#pragma once

#include <vector>

namespace velmora::alle {

// A label's cell in chart pixels: columns [Links, Rechts), rows [Oben, Unten).
struct Kasten {
  int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
  bool Ueberlappt(const Kasten& k) const {
    return Links < k.Rechts && k.Links < Rechts && Oben < k.Unten && k.Oben < Unten;
  }
};

class Beschriftungsplaetze {
 public:
  // Whether `k`, widened by a pixel on every side, meets no box taken so far.
  bool Frei(const Kasten& k) const {
    const Kasten weiter{k.Links - 1, k.Oben - 1, k.Rechts + 1, k.Unten + 1};
    for (const Kasten& b : genommen_)
      if (weiter.Ueberlappt(b)) return false;
    return true;
  }
  void Nehmen(const Kasten& k) { genommen_.push_back(k); }

 private:
  std::vector<Kasten> genommen_;
};

}  // namespace velmora::alle
