// Finding the rows that bracket a date, and the dark and night windows of a date from the sun
// table. Rows are in ascending date, so the search is a binary search.
#pragma once

#include <algorithm>

#include "sky/tabellen.h"

namespace velmora {

// Row k such that rows k and k + 1 bracket `datum`: the last row before the date, 1 for a date
// on or before the first row, count − 1 after the last row (callers then extrapolate); 0 for an
// empty table. The same index as a linear scan for the first row not before the date.
template <class Tab>
int Suche(const Tab& tabelle, double datum) {
  const int n = tabelle.Anzahl();
  if (n == 0) return 0;
  int lo = 1, hi = n;  // first k in [1, n) with Datum >= datum, else n
  while (lo < hi) {
    const int mitte = lo + (hi - lo) / 2;
    if (tabelle[mitte].Datum < datum)
      lo = mitte + 1;
    else
      hi = mitte;
  }
  return lo > 1 ? lo - 1 : lo;
}

// The two rows to interpolate between for `datum`: k and k + 1, where a one-row table serves as
// a constant (both rows are row 1). {0, 0} for an empty table.
struct Nachbarn {
  int k1 = 0;
  int k2 = 0;
};
template <class Tab>
Nachbarn Klammer(const Tab& tabelle, double datum) {
  const int k = Suche(tabelle, datum);
  if (k == 0) return {};
  return {k, std::min(k + 1, tabelle.Anzahl())};
}

// A window of the night: evening and morning clock times (hours MEZ).
struct Fenster {
  double Abend = 0;
  double Morgen = 0;
};

// End and begin of nautical twilight at `datum`: the sky dark enough for a planet. The sun
// table must hold at least one row.
Fenster DunkelZeiten(const SonnenTabelle& sonne, double datum);

// Sunset and sunrise at `datum`: the window of the Moon layer. The sun table must not be empty.
Fenster NachtZeiten(const SonnenTabelle& sonne, double datum);

}  // namespace velmora
