// Clock-time columns of a table as curves across the visibility chart, point by point over the
// plot columns of the shown range, in the chosen time scale. The twilight, rise, transit and set
// curves differ only in their colour, their column and what a point outside the plot does.
#pragma once

#include <array>
#include <cstddef>

#include "charts/zeichenflaeche.h"
#include "charts/geometrie.h"
#include "charts/lage.h"
#include "charts/kurvenzug.h"
#include "charts/plotbeschnitt.h"

namespace velmora {

// What follows a point that lies below or above the plot area.
enum class Ausserhalb {
  Verbinden,     // joined to the next point like any other: the curve is one polyline
  Unterbrechen,  // the next point starts a new segment, so no line comes back from outside
};

// One curve: column `spalte` (1-based, as Zeit(i) of the row type) in pen colour `farbe`.
struct Zeitkurve {
  int spalte;
  Farbe farbe;
};

// Draws the curves one after another in the given order, `breite` pixels wide.
// The walk along the table and the dates of the plot columns are shared by all of them: the
// heights are computed in one pass and the curves drawn from them. Columns after the range's
// end are skipped without breaking a curve; so are those the table's rows do not hold, before
// its first and after its last, where it draws nothing (an empty table nothing at all).
template <class Tab, std::size_t N>
void ZeichneZeitkurven(Zeichenflaeche& c, const Lage& lage, const Tab& tabelle,
                       const std::array<Zeitkurve, N>& kurven, Ausserhalb regel, int breite) {
  if (tabelle.Leer()) return;
  const ImPlot imPlot(c);
  constexpr std::size_t kPunkte = PlotBreite + 1;
  std::array<int, kPunkte> spalteX;
  std::array<std::array<double, kPunkte>, N> hoehen;
  std::size_t punkte = 0;
  Laeufer lauf(tabelle);
  JedeSpalteIn(
      SichtbarAnsicht(lage.Zeitraum),
      [&](int x, double datum) {
        const auto zeiten =
            SpaltenzeitenAm(tabelle, lauf.Klammer(datum), datum, lage.Zeitskala, lage.Zeitraum);
        for (std::size_t i = 0; i < N; ++i) hoehen[i][punkte] = zeiten.HoeheGenauVon(kurven[i].spalte);
        spalteX[punkte++] = x;
      },
      tabelle);
  for (std::size_t i = 0; i < N; ++i) {
    Kurvenzug zug(c, {kurven[i].farbe, breite}, regel == Ausserhalb::Unterbrechen);
    for (std::size_t j = 0; j < punkte; ++j) zug.Punkt(spalteX[j], hoehen[i][j]);
    zug.Abschliessen();
  }
}

}  // namespace velmora
