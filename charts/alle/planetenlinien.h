// The visibility chart of the overview "Alle Planeten": the rise, transit and set lines of the
// overview's curves (Lage::Kurven), each in its colour, drawn only inside
// the night (sunset to sunrise): bold where the sky is dark (after the end of nautical twilight,
// before its beginning), light in the twilight before and after, absent in daylight. Each
// planet's name stands along its lines a few times in the year, never on another name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "charts/alle/beschriftungsplaetze.h"
#include "charts/diagrammgeometrie.h"
#include "charts/lage.h"
#include "charts/zeichenflaeche.h"
#include <span>

namespace velmora::alle {

inline constexpr const char* kStatusZeichnePlanetenlinien = "Planetenlinien werden gezeichnet.";
inline constexpr const char* kStatusZeichnePlanetennamen = "Planetennamen werden geschrieben.";

// The sky at a point of a line: daylight (not drawn), twilight (light) or dark (bold).
enum class Himmel { Tag, Daemmerung, Dunkel };

// A line's point on one plot column: its height above the plot's bottom line in pixels (which
// decides the sky there and where a name stands) and where it truly lies, and the sky there.
struct Linienpunkt {
  double Genau = 0;  // first, so that a point takes 16 bytes and a year's columns less memory
  int Hoehe = 0;
  velmora::alle::Himmel Himmel = Himmel::Tag;
};

// Room for the lines of every planet of the overview on one column.
inline constexpr std::size_t kHoechstensLinien = 8;

// Every line on one plot column: Punkte[i][s − 1] for curve i of Lage::Kurven and column s of
// PlanetTag (Aufgang, Meridian, Untergang).
struct Linienspalte {
  int X = 0;
  double Datum = 0;
  std::array<std::array<Linienpunkt, 3>, kHoechstensLinien> Punkte{};
};

// The lines on every plot column of the shown range, as the layer draws them; none without sun
// rows. A planet without rows is daylight throughout.
std::vector<Linienspalte> Linienspalten(const Lage& lage);
// The same for the one column at bitmap column x; nullopt outside the plot or after the range.
std::optional<Linienspalte> LinienspalteAn(const Lage& lage, int x);

// One name on the chart: the curve (index into Lage::Kurven) and its cell.
struct Planetenname {
  int Planet = 0;
  Kasten Zelle;
};
// Where the names stand: along a line where it is drawn, the cell just above the line and inside
// the plot, at least kNamenAbstand pixels from the planet's previous name on the same line, and
// never on another name. `breite` gives a name's width in pixels.
inline constexpr int kNamenAbstand = 180;
template <class Breite>
std::vector<Planetenname> Planetennamen(const std::vector<Linienspalte>& spalten,
                                        std::span<const Kurve> kurven, Breite breite);

// The layers: the lines, and (after the grid) the names, along the lines' columns `spalten`
// (Linienspalten, worked out once for both); the lines also along those found anew.
void ZeichnePlanetenlinien(Zeichenflaeche& c, const Lage& lage, const std::vector<Linienspalte>& spalten);
void ZeichnePlanetenlinien(Zeichenflaeche& c, const Lage& lage);
void ZeichnePlanetennamen(Zeichenflaeche& c, const Lage& lage, const std::vector<Linienspalte>& spalten);

// Writes each name in its curve's colour on a white cell.
void SchreibeNamen(Zeichenflaeche& c, std::span<const Kurve> kurven,
                   const std::vector<Planetenname>& namen);

// ---- implementation of the template

inline constexpr int kNamenHoehe = 13;  // the label font's line

template <class Breite>
std::vector<Planetenname> Planetennamen(const std::vector<Linienspalte>& spalten,
                                        std::span<const Kurve> kurven, Breite breite) {
  constexpr int kSchritt = 6;   // columns between two places tried
  constexpr int kUeberLinie = 2;  // rows between a name's cell and its line
  constexpr int kRand = 12;     // kept free at the plot's top and bottom (Moon phase marks)
  std::vector<Planetenname> namen;
  Beschriftungsplaetze plaetze;
  std::array<std::array<int, 3>, kHoechstensLinien> zuletzt;
  for (auto& z : zuletzt) z.fill(-kNamenAbstand);
  std::array<int, kHoechstensLinien> breiten{};
  for (std::size_t i = 0; i < kurven.size(); ++i) breiten[i] = breite(kurven[i].Name);
  for (std::size_t j = 0; j < spalten.size(); j += kSchritt) {
    const Linienspalte& s = spalten[j];
    for (std::size_t i = 0; i < kurven.size(); ++i)
      for (std::size_t k = 0; k < 3; ++k) {
        const Linienpunkt& p = s.Punkte[i][k];
        if (p.Himmel == Himmel::Tag || s.X - zuletzt[i][k] < kNamenAbstand) continue;
        const int w = breiten[i];
        const int unten = YVonUnten(RandUnten + p.Hoehe) - kUeberLinie;
        const Kasten zelle{s.X - w / 2, unten - kNamenHoehe, s.X - w / 2 + w, unten};
        if (zelle.Links < RandLinks || zelle.Rechts > RandLinks + PlotBreite ||
            zelle.Oben < RandOben + kRand || zelle.Unten > RandOben + PlotHoehe - kRand ||
            !plaetze.Frei(zelle))
          continue;
        plaetze.Nehmen(zelle);
        namen.push_back({static_cast<int>(i), zelle});
        zuletzt[i][k] = s.X;
      }
  }
  return namen;
}

}  // namespace velmora::alle
