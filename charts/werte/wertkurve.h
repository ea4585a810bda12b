// How the value curves are drawn: a 2-pixel green line through one point per plot column of the
// whole year, each point interpolated between the two table rows that bracket the column's date;
// and a curve's value at a date as drawn, which the marks and the read-out take from here.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "charts/geometrie.h"
#include "charts/kurvenzug.h"
#include "charts/plotbeschnitt.h"
#include "charts/zeichenflaeche.h"
#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "sky/interpolation.h"
#include "sky/suche.h"
#include "sky/zeitraum.h"

namespace velmora::werte {

// Sets the curve pen (width 2, green) and draws the curve of `d` for the selected object, then
// its Zusatz. Nothing is drawn for an empty table, nor for a comet or minor planet on a chart
// whose column it leaves empty, or for an object with fixed coordinates on the charts it has no
// values for (OhneWerte); nor before the table's first row or after its last.
void ZeichneWertkurve(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);

// x brought into [−180, 180] by whole turns, as std::remainder(x, 360) does; an angle already
// there, as nearly every one is, is returned without the library call.
inline double AufHalbenUmlauf(double x) {
  return x >= -180 && x <= 180 ? x : std::remainder(x, 360.0);
}

// Where the date of a plot column stands in a table: the rows that bracket it and the fraction
// between them, the same for every column of those rows.
struct Stuetze {
  Nachbarn Zeilen;
  velmora::Anteil Anteil;
};

// Column `spalte` of `tab` at `s` as its curve draws it: linear, or with `winkel` as an angle in
// degrees in [−180, 180]; two rows on either side of ±180° (a planet passing opposition) are then
// interpolated the short way round, through 180° and not through 0°.
template <class Tab, class Spalte>
double KurvenwertBei(const Tab& tab, const Stuetze& s, Spalte spalte, bool winkel) {
  const double e1 = spalte(tab[s.Zeilen.k1]);
  const double e2 = spalte(tab[s.Zeilen.k2]);
  if (!winkel) return Interpoliere(s.Anteil, e1, e2);
  return AufHalbenUmlauf(Interpoliere(s.Anteil, e1, e1 + AufHalbenUmlauf(e2 - e1)));
}

// An angle column at `datum` (KurvenwertBei), between the rows `k` that bracket it; nullopt for
// a date the rows do not hold.
template <class Tab, class Spalte>
std::optional<double> WinkelAm(const Tab& tab, Nachbarn k, double datum, Spalte spalte) {
  const auto [k1, k2] = k;
  if (k1 == 0 || !Abgedeckt(tab, datum)) return std::nullopt;
  return KurvenwertBei(tab, Stuetze{k, AnteilZwischen(datum, tab[k1].Datum, tab[k2].Datum)}, spalte, true);
}

// The value of column `spalte` of `tab` at `datum` as its curve draws it, between the rows `k`
// that bracket the date: linear, or with `winkel` as an angle (WinkelAm); nullopt without rows.
template <class Tab, class Spalte>
std::optional<double> KurvenwertAm(const Tab& tab, Nachbarn k, double datum, Spalte spalte, bool winkel) {
  return winkel ? WinkelAm(tab, k, datum, spalte) : WertAm(tab, k, datum, spalte, false);
}

// Calls f(table, column) with the table and the column of a row whose curve chart `d` draws for
// the object shown: the Moon table's own column where the object has the Moon's values
// (Merkmale::Mondwerte) and the chart such a column, else the planet table's; returns what f
// returns.
template <class F>
decltype(auto) MitKurve(const Lage& lage, const Wertdiagramm& d, F f) {
  if (lage.Merkmale.Mondwerte && d.MondSpalte)
    return f(lage.Tabellen.Mond, [feld = d.MondSpalte](const MondTag& t) { return t.*feld; });
  return f(lage.Tabellen.Planet, [feld = d.Spalte](const PlanetTag& t) { return t.*feld; });
}

// The value at `datum` of the curve that chart `d` draws for the object shown; nullopt where it
// draws none (no rows, an object without a diameter on a chart it leaves empty).
std::optional<double> KurvenwertAm(const Lage& lage, const Wertdiagramm& d, double datum);
// The same for the curve through the planet table `tab` (one of the overview's).
std::optional<double> KurvenwertAm(const PlanetTabelle& tab, const Wertdiagramm& d, double datum);

// A curve's value on one plot column of the year, and its height above the plot's bottom line
// (between pixels), as the curve is drawn there.
struct Spaltenwert {
  double Wert = 0;
  double Hoehe = 0;
};
// A curve on every plot column j (0..PlotBreite); nullopt where it has no value. Worked out once,
// it serves both the curve and whatever is kept off it.
using Kurvenspalten = std::array<std::optional<Spaltenwert>, PlotBreite + 1>;

// Calls f(x, stuetze) for each plot column x of the year of `z` whose date the rows of `tab`
// hold, with where that date stands in them, in one walk along the table.
template <class Tab, class F>
void JedeStuetze(const Zeitraum& z, const Tab& tab, F f) {
  Laeufer lauf(tab);
  JedeSpalte(JahresAnsicht(z), [&](int x, double datum) {
    const Nachbarn k = lauf.Klammer(datum);
    if (k.k1 == 0 || !Abgedeckt(tab, datum)) return;
    f(x, Stuetze{k, AnteilZwischen(datum, tab[k.k1].Datum, tab[k.k2].Datum)});
  });
}

// The same kept for each plot column j (0..PlotBreite); nullopt where the rows do not hold the
// date. Found once, it serves the curves of all the table's columns (the overview's five charts).
using Spaltenstuetzen = std::vector<std::optional<Stuetze>>;
template <class Tab>
Spaltenstuetzen StuetzenVon(const Zeitraum& z, const Tab& tab) {
  Spaltenstuetzen s(PlotBreite + 1);
  JedeStuetze(z, tab, [&](int x, const Stuetze& stuetze) { s[static_cast<std::size_t>(x - RandLinks)] = stuetze; });
  return s;
}

// Column `spalte` of `tab` on the plot columns of `stuetzen`, heights on `skala`, `winkel` as in
// KurvenwertBei.
template <class Tab, class Spalte>
Kurvenspalten KurvenspaltenVon(const Spaltenstuetzen& stuetzen, const Tab& tab, Spalte spalte,
                               const Wertskala& skala, bool winkel) {
  Kurvenspalten s{};
  for (std::size_t j = 0; j < s.size() && j < stuetzen.size(); ++j)
    if (stuetzen[j]) {
      const double v = KurvenwertBei(tab, *stuetzen[j], spalte, winkel);
      s[j] = Spaltenwert{v, skala.HoeheGenau(v)};
    }
  return s;
}

// A value curve drawn point by point with `stift` on `skala`. With `winkel` the values are angles
// (WinkelAm), and the chart is a cylinder cut at ±180°: where the curve wraps between two
// columns it runs on past the edge it leaves and comes back in from beyond the opposite edge, so
// both pieces reach their edge and no line crosses the chart.
class Wertkurvenzug {
 public:
  Wertkurvenzug(Zeichenflaeche& c, const Stift& stift, const Wertskala& skala, bool winkel)
      : zug_(c, stift), skala_(skala), winkel_(winkel) {}
  void Punkt(int x, double wert, double hoehe) {
    if (winkel_ && vorher_ && std::fabs(wert - *vorher_) > 180) {
      const double umlauf = *vorher_ > 0 ? 360 : -360;
      zug_.Punkt(x, skala_.HoeheGenau(wert + umlauf));
      zug_.Ansetzen(xVorher_, skala_.HoeheGenau(*vorher_ - umlauf));
    }
    zug_.Punkt(x, hoehe);
    vorher_ = wert;
    xVorher_ = x;
  }
  void Abschliessen() { zug_.Abschliessen(); }

 private:
  Kurvenzug zug_;
  const Wertskala& skala_;
  bool winkel_;
  std::optional<double> vorher_;
  int xVorher_ = 0;
};

// Draws the curve `s` with `stift` on `skala` (Wertkurvenzug): the overview's, whose values
// are kept for its labels too.
void Wertkurve(Zeichenflaeche& c, const Stift& stift, const Kurvenspalten& s, const Wertskala& skala,
               bool winkel);

// The same for column `spalte` of `tab` across the year of `z`, drawn as the table is walked.
template <class Tab, class Spalte>
void Wertkurve(Zeichenflaeche& c, const Stift& stift, const Zeitraum& z, const Tab& tab, Spalte spalte,
               const Wertskala& skala, bool winkel) {
  const ImPlot imPlot(c);
  Wertkurvenzug zug(c, stift, skala, winkel);
  JedeStuetze(z, tab, [&](int x, const Stuetze& stuetze) {
    const double wert = KurvenwertBei(tab, stuetze, spalte, winkel);
    zug.Punkt(x, wert, skala.HoeheGenau(wert));
  });
  zug.Abschliessen();
}

}  // namespace velmora::werte
