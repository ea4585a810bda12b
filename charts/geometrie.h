// Diagramm geometry beyond the shared margins (charts/diagrammgeometrie.h): the vertical scales of the value
// charts, the date axis of a chart (year view or month view), and the column walk that every
// curve and area uses.
#pragma once

#include <optional>
#include <type_traits>

#include "charts/diagrammgeometrie.h"
#include "sky/interpolation.h"
#include "sky/kalendernamen.h"
#include "sky/suche.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

inline constexpr double HelligkeitSkala = PlotHoehe * 0.05;          // 21.6 px per magnitude
inline constexpr double DurchmesserSkala = PlotHoehe * (1.0 / 70);   // px per arcsecond
inline constexpr double ElongationSkala = PlotHoehe * (1.0 / 360);   // 1.2 px per degree
inline constexpr double TeilSkala = PlotHoehe * 0.01;                // 4.32 px per percent
inline constexpr double EntfernungSkala = PlotHoehe * 0.03125;       // 13.5 px per AU

// The date axis of one chart: the whole year at PixelProTag pixels per day, or one month at
// kGeometrie.TagBreite pixels per day (the visibility chart's month view).
struct Ansicht {
  bool Monatsansicht = false;
  double Anfang = 0;  // day number at column RandLinks
  double Ende = 0;    // last day shown; later columns stay empty
  double ProTag = PixelProTag;

  // Date of plot column j (0..PlotBreite), between days where the scale allows.
  double SpaltenDatum(int j) const { return Anfang + j / ProTag; }
  // Pixel column of a date for grid lines and labels.
  int X(double datum) const {
    return Monatsansicht ? RandLinks + Runde((datum - Anfang) * ProTag)
                         : RandLinks + Runde(datum - Anfang) * PixelProTag;
  }
};

// The visibility chart's axis: year or month by z.Monat.
Ansicht SichtbarAnsicht(const Zeitraum& z);
// The value charts' axis: always the whole year.
Ansicht JahresAnsicht(const Zeitraum& z);

// Calls f(x, datum) for every plot column whose date does not lie after the view's end.
template <class F>
void JedeSpalte(const Ansicht& a, F f) {
  for (int j = 0; j <= PlotBreite; ++j) {
    const double datum = a.SpaltenDatum(j);
    if (datum > a.Ende) continue;
    f(RandLinks + j, datum);
  }
}

// The same for the columns whose date the rows of each of `tabellen` hold (Abgedeckt): a layer
// draws only where its tables have values.
template <class F, class... Tab>
void JedeSpalteIn(const Ansicht& a, F f, const Tab&... tabellen) {
  JedeSpalte(a, [&](int x, double datum) {
    if ((Abgedeckt(tabellen, datum) && ...)) f(x, datum);
  });
}

// A column of a table at a date, interpolated between the bracketing rows k (Klammer, or a
// Laeufer's on a walk); nullopt for a date the rows do not hold (an empty table among them). `zeit` selects the clock-time interpolation
// (the short way through midnight).
template <class Tab, class Spalte>
std::optional<double> WertAm(const Tab& tab, Nachbarn k, double datum, Spalte spalte, bool zeit) {
  const auto [k1, k2] = k;
  if (k1 == 0 || !Abgedeckt(tab, datum)) return std::nullopt;
  const auto& a = tab[k1];
  const auto& b = tab[k2];
  return zeit ? InterpoliereZeit(datum, a.Datum, b.Datum, spalte(a), spalte(b))
              : Interpoliere(datum, a.Datum, b.Datum, spalte(a), spalte(b));
}

// The two rows of a non-empty table around the date of a visibility column (k from Klammer or
// a Laeufer), with what all clock times of that date share: the fraction between the rows and
// the time scale's correction. Several curves and strokes of one column read it.
template <class Zeile>
struct Spaltenzeiten {
  const Zeile& a;
  const Zeile& b;
  Anteil anteil;
  NachtKorrektur korrektur;

  // Height of clock time `zeit` on this date.
  int Hoehe(double zeit) const { return ZeitZuY(zeit, korrektur); }
  // Height of the rows' clock-time column `spalte` (their Zeichenzeit(spalte)), interpolated.
  int HoeheVon(int spalte) const { return Runde(HoeheGenauVon(spalte)); }
  // The same between pixels, for curves.
  double HoeheGenauVon(int spalte) const {
    return ZeitZuHoehe(InterpoliereZeit(anteil, a.Zeichenzeit(spalte), b.Zeichenzeit(spalte)),
                       korrektur);
  }
  // Both, for the ends of an area's strokes.
  velmora::Hoehe Hoehen(double zeit) const {
    const double h = ZeitZuHoehe(zeit, korrektur);
    return {Runde(h), h};
  }
  velmora::Hoehe HoehenVon(int spalte) const {
    const double h = HoeheGenauVon(spalte);
    return {Runde(h), h};
  }
};

template <class Tab>
auto SpaltenzeitenAm(const Tab& tab, Nachbarn k, double datum, Zeitskala modus, const Zeitraum& z) {
  const auto& a = tab[k.k1];
  const auto& b = tab[k.k2];
  return Spaltenzeiten<std::remove_cvref_t<decltype(a)>>{
      a, b, AnteilZwischen(datum, a.Datum, b.Datum), Zeitkorrektur(false, datum, modus, z)};
}


}  // namespace velmora
