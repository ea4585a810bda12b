// Spaltenflaeche: an area made of vertical strokes, at most two per chart column, such as the
// visible stretches of the planet and the Moon's shade, or three where two such areas overlap
// (Schnitt). The strokes are collected first and the canvas paints them row by row
// (Leinwand::Flaeche), because the bitmap is stored row by row: the same pixels as a line per
// stroke, at a fraction of the memory traffic.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "charts/bitmap.h"
#include "charts/diagrammgeometrie.h"

namespace velmora {

class Spaltenflaeche {
 public:
  static constexpr int kSpalten = BildBreite;
  static constexpr int kJeSpalte = 2;     // strokes a column takes through Spanne
  static constexpr int kHoechstens = 3;   // and where two areas overlap: 2 + 2 − 1

  // The pixels a line from (x, y0) to (x, y1) would paint with a solid pen of width 1 in
  // `farbe`, y0 and y1 the rows of the heights `von` and `bis`: from y0 towards y1, y1 itself
  // not; and the same between the true heights. Columns outside the chart are left out, as
  // clipping would; a third stroke in one column is not expected and ignored.
  void Spanne(int x, Hoehe von, Hoehe bis, Farbe farbe) {
    const int y0 = ZeileVonHoehe(von.Pixel), y1 = ZeileVonHoehe(bis.Pixel);
    if (x < 0 || x >= kSpalten || y0 == y1) return;
    Spalte& s = spalten_[static_cast<std::size_t>(x)];
    if (s.anzahl == kJeSpalte) return;
    const int k = s.anzahl++;
    const double g0 = ZeileVonHoehe(0) - von.Genau, g1 = ZeileVonHoehe(0) - bis.Genau;
    s.oben[k] = y0 < y1 ? y0 : y1 + 1;
    s.unten[k] = y0 < y1 ? y1 : y0 + 1;
    s.obenGenau[k] = y0 < y1 ? g0 : g1 + 1;
    s.untenGenau[k] = y0 < y1 ? g1 : g0 + 1;
    s.farbe = farbe;
    if (x < von_) von_ = x;
    if (x >= bis_) bis_ = x + 1;
  }

  // Where the strokes of `a` and `b` overlap, column by column, in the colour of a's column AND
  // b's: what a painted over b in a mask of its colour would turn to. The strokes of each area
  // must not overlap one another (those of Strecken do not). Pixels and true heights are
  // intersected each on their own; a stroke whose pixels are empty is left out.
  static Spaltenflaeche Schnitt(const Spaltenflaeche& a, const Spaltenflaeche& b) {
    Spaltenflaeche schnitt;
    for (int x = std::max(a.von_, b.von_); x < std::min(a.bis_, b.bis_); ++x) {
      const Spalte& p = a.An(x);
      const Spalte& q = b.An(x);
      Spalte& s = schnitt.spalten_[static_cast<std::size_t>(x)];
      for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i)
        for (std::size_t j = 0; j < static_cast<std::size_t>(q.anzahl); ++j) {
          const int oben = std::max(p.oben[i], q.oben[j]), unten = std::min(p.unten[i], q.unten[j]);
          if (oben >= unten || s.anzahl == kHoechstens) continue;
          const double obenGenau = std::max(p.obenGenau[i], q.obenGenau[j]);
          const auto k = static_cast<std::size_t>(s.anzahl++);
          s.oben[k] = oben;
          s.unten[k] = unten;
          s.obenGenau[k] = obenGenau;
          s.untenGenau[k] = std::max(obenGenau, std::min(p.untenGenau[i], q.untenGenau[j]));
        }
      if (s.anzahl == 0) continue;
      s.farbe = p.farbe & q.farbe;
      if (x < schnitt.von_) schnitt.von_ = x;
      schnitt.bis_ = x + 1;
    }
    return schnitt;
  }

  // Strokes of column x: rows [oben, unten) in the column's colour (one colour per column), and
  // where their ends truly lie.
  struct Spalte {
    int anzahl = 0;
    std::array<int, kHoechstens> oben{};
    std::array<int, kHoechstens> unten{};
    std::array<double, kHoechstens> obenGenau{};
    std::array<double, kHoechstens> untenGenau{};
    Farbe farbe = 0;
  };
  const Spalte& An(int x) const { return spalten_[static_cast<std::size_t>(x)]; }
  int Von() const { return von_; }  // first column with a stroke
  int Bis() const { return bis_; }  // one past the last

 private:
  // On the heap: the areas are handed from step to step, and a move is then a pointer's.
  std::vector<Spalte> spalten_ = std::vector<Spalte>(kSpalten);
  int von_ = kSpalten;
  int bis_ = 0;
};

}  // namespace velmora
