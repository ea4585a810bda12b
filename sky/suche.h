// Finding the rows that bracket a date, and the dark and night windows of a date from the sun
// table. Rows are in ascending date, so the search is a binary search.
#pragma once

#include <algorithm>
#include <limits>
#include <type_traits>

#include "sky/tabellen.h"

namespace velmora {

// The first row k in [1, n) whose date is not before `datum`, n when there is none (n ≥ 1).
template <class Tab>
int ErsteNichtVor(const Tab& tabelle, double datum) {
  int lo = 1, hi = tabelle.Anzahl();
  while (lo < hi) {
    const int mitte = lo + (hi - lo) / 2;
    if (tabelle[mitte].Datum < datum)
      lo = mitte + 1;
    else
      hi = mitte;
  }
  return lo;
}

// How many days the rows of a table reach past the last one's day: the rows of the sun and of an
// object are days and reach no further. The Moon's rows are nights; its reader drops the file's
// last night, whose morning the file does not hold, and the charts carry the night before on
// into it.
template <class Zeile>
inline constexpr double kReichweite = 0;
template <>
inline constexpr double kReichweite<MondTag> = 1;

// Whether the rows of `tabelle` hold `datum`: from the first row's date to the end of the last
// row's day (and its reach), a row standing for its day. Beyond them, as after a section that
// broke off or before one that began late, nothing is known: the charts draw nothing there and
// the read-out says so.
template <class Tab>
bool Abgedeckt(const Tab& tabelle, double datum) {
  using Zeile = std::remove_cvref_t<decltype(tabelle[1])>;
  return !tabelle.Leer() && datum >= tabelle[1].Datum &&
         datum < tabelle[tabelle.Anzahl()].Datum + 1 + kReichweite<Zeile>;
}

// Row k such that rows k and k + 1 bracket `datum`: the last row before the date, 1 for a date
// on or before the first row, count − 1 after the last row (callers then extrapolate); 0 for an
// empty table. The same index as a linear scan for the first row not before the date.
template <class Tab>
int Suche(const Tab& tabelle, double datum) {
  if (tabelle.Leer()) return 0;
  const int lo = ErsteNichtVor(tabelle, datum);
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

// Klammer for a walk along a table by ascending dates, as every curve and area does column by
// column: the rows are found by stepping on from those of the previous date, so a walk over
// the whole year costs one pass over the table instead of a search per column. A date before
// the previous one is searched afresh.
template <class Tab>
class Laeufer {
 public:
  explicit Laeufer(const Tab& tabelle) : tabelle_(tabelle) {}

  Nachbarn Klammer(double datum) {
    const int n = tabelle_.Anzahl();
    if (n == 0) return {};
    if (!(datum >= datum_))  // the first date, or one before the previous
      erste_ = ErsteNichtVor(tabelle_, datum);
    else
      while (erste_ < n && tabelle_[erste_].Datum < datum) ++erste_;
    datum_ = datum;
    const int k = erste_ > 1 ? erste_ - 1 : 1;
    return {k, std::min(k + 1, n)};
  }

 private:
  const Tab& tabelle_;
  double datum_ = std::numeric_limits<double>::quiet_NaN();
  int erste_ = 1;  // ErsteNichtVor of the previous date
};

// A window of the night: evening and morning clock times (hours MEZ).
struct Fenster {
  double Abend = 0;
  double Morgen = 0;
};

// End and begin of nautical twilight at `datum`, between the sun rows `k` that bracket it: the
// sky dark enough for a planet. The sun table must hold at least one row.
Fenster DunkelZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum);

// Sunset and sunrise at `datum`, between the sun rows `k`: the window of the Moon layer; a day of
// the polar night (no sunrise or sunset, but civil twilight) is night from noon to noon.
Fenster NachtZeiten(const SonnenTabelle& sonne, Nachbarn k, double datum);

}  // namespace velmora
