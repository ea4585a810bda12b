// The labels of the overview's value charts: each event's mark in its planet's colour over the
// curve it belongs to, and each curve's name, placed so that no label is written over another,
// over a mark's tick, or (where the chart leaves room) over a curve.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "charts/alle/alle_werte.h"
#include "charts/alle/beschriftungsplaetze.h"
#include "charts/alle/planetenlinien.h"
#include "charts/geometrie.h"
#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"
#include "charts/werte/wertmarken.h"
#include "charts/zeichenflaeche.h"

namespace velmora::alle {

// The rows the curves of a chart pass through on each plot column, 2 pixels wide, so that a
// label can be kept off them; taken from the curves as they are drawn (`w`), or found anew.
class Kurvenbelegung {
 public:
  Kurvenbelegung(const werte::Wertdiagramm& d, const Wertkurven& w);
  Kurvenbelegung(const Lage& lage, const werte::Wertdiagramm& d);
  // How many columns of curves `k` covers (a column counted once per curve), counted up to
  // `hoechstens` (at least 1); 0: it meets none. Curve `zuerst` is counted first, which reaches
  // the limit sooner where a cell beside that curve mostly covers it; the count is the same.
  int Ueberdeckt(const Kasten& k, int hoechstens = std::numeric_limits<int>::max(), int zuerst = 0) const;
  // The row of curve `kurve` (of Lage::Kurven) on plot column j; nullopt where it has none.
  std::optional<int> Zeile(int kurve, int j) const;

 private:
  // The rows, both included, that each curve spans on each plot column, a curve's columns side by
  // side so that a cell's columns are tested in one pass; a column it has no point on spans none
  // (Oben below Unten), so that no cell meets it. Rows of held heights fit.
  static constexpr int kSpalten = PlotBreite + 1;
  static constexpr int kKeineZeile = std::numeric_limits<int>::min();
  int kurven_ = 0;
  std::vector<std::int16_t> oben_, unten_;  // [curve * kSpalten + plot column]
  std::vector<int> zeilen_;                 // the same: its point; kKeineZeile: none
};

// A mark as placed: its tick from (X, StrichVon) next to the curve to (X, StrichBis) at the
// label's cell, up over the curve or down where the label stands below it.
struct Markenplatz {
  int Kurve = 0;
  int X = 0, StrichVon = 0, StrichBis = 0;
  Kasten Zelle;
  std::string Text;
};

// Where the marks `marken[i]` of curve i stand: each over its curve at its moment, the label
// raised a line at a time, or else put below the curve, until it keeps clear of every label and
// tick placed before (in date order) and inside the plot; a mark no such place is left for keeps
// its first place. A mark outside the year or off its curve has none. The cells are taken in
// `plaetze`.
template <class Breite>
std::vector<Markenplatz> Markenplaetze(const Lage& lage, const werte::Wertdiagramm& d,
                                       const std::vector<std::vector<werte::Wertmarke>>& marken,
                                       Breite breite, Beschriftungsplaetze& plaetze);

// Where the curves' names stand: each once, just above (or else just below, or a few rows
// farther off) its curve at the
// latest place from the year's end backwards where its cell lies inside the plot, clear of every
// cell in `plaetze` and off every curve of `belegung`; where no place is off the curves, the
// place that covers the fewest of their columns. Taken in `plaetze`.
template <class Breite>
std::vector<Planetenname> Kurvennamen(const Lage& lage, const werte::Wertdiagramm& d,
                                      const Kurvenbelegung& belegung, Breite breite,
                                      Beschriftungsplaetze& plaetze);
// The same off the chart's curves found anew.
template <class Breite>
std::vector<Planetenname> Kurvennamen(const Lage& lage, const werte::Wertdiagramm& d, Breite breite,
                                      Beschriftungsplaetze& plaetze) {
  return Kurvennamen(lage, d, Kurvenbelegung(lage, d), breite, plaetze);
}

// Places the marks of the events in `marken` (per curve) and then the names off the curves `w`,
// and writes them (after the grid): the marks in their planets' colours, the names on white cells.
void ZeichneWertbeschriftung(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                             const Wertkurven& w, const std::vector<std::vector<werte::Wertmarke>>& marken);

// ---- implementation of the templates

template <class Breite>
std::vector<Markenplatz> Markenplaetze(const Lage& lage, const werte::Wertdiagramm& d,
                                       const std::vector<std::vector<werte::Wertmarke>>& marken,
                                       Breite breite, Beschriftungsplaetze& plaetze) {
  constexpr int kHoeher = 3;  // lines a label may be raised
  constexpr int kTiefer = 2;  // lines it may stand below the curve
  struct Offen {
    int Kurve;
    const werte::Wertmarke* Marke;
  };
  std::vector<Offen> offen;
  for (std::size_t i = 0; i < marken.size() && i < lage.Kurven.size(); ++i)
    for (const werte::Wertmarke& m : marken[i]) offen.push_back({static_cast<int>(i), &m});
  std::stable_sort(offen.begin(), offen.end(),
                   [](const Offen& a, const Offen& b) { return a.Marke->Datum < b.Marke->Datum; });
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  std::vector<Markenplatz> aus;
  for (const Offen& o : offen) {
    const werte::Wertmarke& m = *o.Marke;
    if (m.Datum < a.Anfang || m.Datum > a.Ende + 1) continue;
    const auto v = werte::KurvenwertAm(*lage.Kurven[static_cast<std::size_t>(o.Kurve)].Tabelle, d, m.Datum);
    if (!v) continue;
    const int h = skala.Hoehe(*v);
    if (h < 0 || h > PlotHoehe) continue;
    const int x = RandLinks + Runde((m.Datum - a.Anfang) * PixelProTag);
    const int kurve = ZeileVonHoehe(h);
    const int w = breite(m.Text);
    const auto platz = [&](int stufe) {
      Markenplatz p{o.Kurve, x, 0, 0, {}, m.Text};
      if (stufe >= 0) {
        p.StrichVon = kurve - werte::kStrichAbstand;
        p.StrichBis = p.StrichVon - werte::kStrichLaenge - stufe * werte::kMarkenZeile;
        p.Zelle = {x - w / 2, p.StrichBis - werte::kMarkenZeile, x - w / 2 + w, p.StrichBis};
      } else {
        p.StrichVon = kurve + werte::kStrichAbstand;
        p.StrichBis = p.StrichVon + werte::kStrichLaenge + (-stufe - 1) * werte::kMarkenZeile;
        p.Zelle = {x - w / 2, p.StrichBis + 1, x - w / 2 + w, p.StrichBis + 1 + werte::kMarkenZeile};
      }
      return p;
    };
    const auto passt = [&](const Markenplatz& p) {
      return p.Zelle.Oben >= RandOben && p.Zelle.Unten <= RandOben + PlotHoehe && plaetze.Frei(p.Zelle);
    };
    std::optional<Markenplatz> gewaehlt;
    for (int stufe = 0; stufe <= kHoeher && !gewaehlt; ++stufe)
      if (const Markenplatz p = platz(stufe); passt(p)) gewaehlt = p;
    for (int stufe = -1; stufe >= -kTiefer && !gewaehlt; --stufe)
      if (const Markenplatz p = platz(stufe); passt(p)) gewaehlt = p;
    if (!gewaehlt) gewaehlt = platz(0);
    plaetze.Nehmen(gewaehlt->Zelle);
    plaetze.Nehmen({x, std::min(gewaehlt->StrichVon, gewaehlt->StrichBis), x + 1,
                    std::max(gewaehlt->StrichVon, gewaehlt->StrichBis) + 1});
    aus.push_back(std::move(*gewaehlt));
  }
  return aus;
}

template <class Breite>
std::vector<Planetenname> Kurvennamen(const Lage& lage, const werte::Wertdiagramm& d,
                                      const Kurvenbelegung& belegung, Breite breite,
                                      Beschriftungsplaetze& plaetze) {
  constexpr int kSchritt = 4;     // columns between two places tried
  constexpr int kUeberKurve = 3;  // rows between a name's cell and its curve
  constexpr int kAbruecken = 5;   // rows farther off where the nearest place covers a curve
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  std::vector<Planetenname> namen;
  for (int i = 0; i < static_cast<int>(lage.Kurven.size()); ++i) {
    const Kurve& kurve = lage.Kurven[static_cast<std::size_t>(i)];
    if (!werte::HatKurve(d, kurve)) continue;
    const int w = breite(kurve.Name);
    std::optional<Kasten> beste;
    int bestDeckt = 0;
    for (int j = PlotBreite - w / 2 - 2; j >= w / 2 + 2 && !(beste && bestDeckt == 0); j -= kSchritt) {
      if (a.SpaltenDatum(j) > a.Ende) continue;
      const auto zeile = belegung.Zeile(i, j);
      if (!zeile) break;
      const int x = RandLinks + j;
      // Just above, just below, then a little farther off either side.
      for (const int unten : {*zeile - kUeberKurve, *zeile + kUeberKurve + 1 + kNamenHoehe,
                              *zeile - kUeberKurve - kAbruecken, *zeile + kUeberKurve + 1 + kNamenHoehe + kAbruecken}) {
        const Kasten zelle{x - w / 2, unten - kNamenHoehe, x - w / 2 + w, unten};
        if (zelle.Oben < RandOben || zelle.Unten > RandOben + PlotHoehe || !plaetze.Frei(zelle))
          continue;
        const int deckt = belegung.Ueberdeckt(zelle, beste ? bestDeckt : std::numeric_limits<int>::max(), i);
        if (!beste || deckt < bestDeckt) {
          beste = zelle;
          bestDeckt = deckt;
        }
        if (deckt == 0) break;
      }
    }
    if (beste) {
      plaetze.Nehmen(*beste);
      namen.push_back({i, *beste});
    }
  }
  return namen;
}

}  // namespace velmora::alle
