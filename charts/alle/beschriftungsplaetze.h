// Where the overview's names may stand: boxes taken one after another, a new one only where it
// keeps clear of every box taken before, so that no name is written over another.
#pragma once

#include <algorithm>
#include <array>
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
    const auto [von, bis] = Faecher(weiter);
    for (int f = von; f <= bis; ++f)
      for (const Kasten& b : faecher_[static_cast<std::size_t>(f)])
        if (weiter.Ueberlappt(b)) return false;
    return true;
  }
  void Nehmen(const Kasten& k) {
    const auto [von, bis] = Faecher(k);
    for (int f = von; f <= bis; ++f) faecher_[static_cast<std::size_t>(f)].push_back(k);
  }

 private:
  // The boxes are kept by the strips of columns they reach into, so that a cell is held only
  // against the few boxes of its own strips. Two boxes that overlap share a column between
  // their first and last (a box of no width too), and so a strip.
  static constexpr int kStreifen = 64;  // columns of a strip
  static constexpr int kFaecher = 16;   // strips; columns beyond fall into the outer ones
  static int Fach(int x) { return std::clamp(x / kStreifen, 0, kFaecher - 1); }
  static std::array<int, 2> Faecher(const Kasten& k) {
    return {Fach(std::min(k.Links, k.Rechts - 1)), Fach(std::max(k.Links, k.Rechts - 1))};
  }
  std::array<std::vector<Kasten>, kFaecher> faecher_;
};

}  // namespace velmora::alle
