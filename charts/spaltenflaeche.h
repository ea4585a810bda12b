// Spaltenflaeche: an area made of vertical strokes, at most two per chart column, such as the
// visible stretches of the planet and the Moon's shade. The strokes are collected first and the
// canvas paints them row by row (Leinwand::Flaeche), because the bitmap is stored row by row: the
// same pixels as MoveTo/LineTo per stroke, at a fraction of the memory traffic.
#pragma once

#include <array>

#include "charts/bitmap.h"
#include "charts/diagrammgeometrie.h"

namespace velmora {

class Spaltenflaeche {
 public:
  static constexpr int kSpalten = BildBreite;
  static constexpr int kJeSpalte = 2;

  // The pixels MoveTo(x, y0) and LineTo(x, y1) would paint with a solid pen of width 1 in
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

  // Strokes of column x: rows [oben, unten) in the column's colour (one colour per column), and
  // where their ends truly lie.
  struct Spalte {
    int anzahl = 0;
    std::array<int, kJeSpalte> oben{};
    std::array<int, kJeSpalte> unten{};
    std::array<double, kJeSpalte> obenGenau{};
    std::array<double, kJeSpalte> untenGenau{};
    Farbe farbe = 0;
  };
  const Spalte& An(int x) const { return spalten_[static_cast<std::size_t>(x)]; }
  int Von() const { return von_; }  // first column with a stroke
  int Bis() const { return bis_; }  // one past the last

 private:
  std::array<Spalte, kSpalten> spalten_{};
  int von_ = kSpalten;
  int bis_ = 0;
};

}  // namespace velmora
