// The edge of a whole table as the rows next to a year (Randzeilen): the kinds of object keep
// these of a neighbouring year's file.
#pragma once

#include <algorithm>

#include "sky/tabellen.h"

namespace velmora {

// The last (`ende`) or first kRandTage rows of `tab` into `rand`.
template <class Tab, class Rand>
void RandKopieren(const Tab& tab, bool ende, Rand& rand) {
  const int n = tab.Anzahl();
  const int von = ende ? std::max(1, n - kRandTage + 1) : 1;
  const int bis = ende ? n : std::min(n, kRandTage);
  for (int k = von; k <= bis; ++k) rand.Anhaengen(tab[k]);
}

}  // namespace velmora
