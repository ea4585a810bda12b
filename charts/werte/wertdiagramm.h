// The five value charts (brightness, apparent diameter, elongation, illuminated fraction,
// distance) as one table: for each the column of the year table it draws, the height of a value,
// the value axis of its grid and the status texts of its two steps. ZeichneWertkurve and
// ZeichneWertraster draw any of them from its entry; what a chart does on its own (the Moon's
// table and scale, the elongation's wrap at ±180°, Saturn's rings) is part of its entry too.
#pragma once

#include <span>
#include <string>

#include "charts/diagramm.h"
#include "charts/leinwand.h"
#include "charts/lage.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"

namespace velmora::werte {

// A value axis: major values Von, Von + Schritt, … Bis, each with a line across the plot and a
// label 6 pixels above it; three minor ticks split every step. The lowest major value lies on
// the plot's bottom line, the highest on its top line.
struct Wertachse {
  int Von = 0;
  int Bis = 0;
  int Schritt = 1;
  double Unterschritt = 0;        // minor ticks at v + k · Unterschritt, k = 1, 2, 3
  double Faktor = 1;              // axis values per table value: 100 for a fraction in percent
  std::string (*Text)(int wert);  // label of a major value
  // Labels and minor ticks on both sides of the plot, each label right-aligned on the left;
  // otherwise left only, labels left-aligned at the bitmap's edge.
  bool Beidseitig = false;
  // The unit of the labels when they are too long to carry it, written above the top label from
  // the bitmap's edges inwards.
  const char* Einheit = nullptr;
};

// Where the values of a column stand on a chart, and the axis that labels them.
struct Wertskala {
  // Pixels above the plot's bottom line, between pixels (absurd values held ±10000 off).
  double (*HoeheGenau)(double wert);
  Wertachse Achse;
  // The same rounded to the pixel.
  int Hoehe(double wert) const { return Runde(HoeheGenau(wert)); }
};

struct Wertdiagramm;
// What a chart draws of its own besides the object's curve.
using Zusatzschritt = void (*)(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);

struct Wertdiagramm {
  Diagramm Ziel;
  const char* StatusKurve;   // shown before the curve is drawn
  const char* StatusRaster;  // shown before the grid is drawn over it
  double PlanetTag::*Spalte;
  Wertskala Skala;
  // For the Moon (Merkmale::Mondwerte): the column of the Moon table drawn instead (without one the chart
  // draws the planet table, which holds no rows for the Moon, and stays empty), and the Moon's
  // own scale (without one, Skala).
  double MondTag::*MondSpalte = nullptr;
  const Wertskala* MondSkala = nullptr;
  // Degrees on a circle cut at ±180°: two rows on either side of the cut are interpolated the
  // short way round, and the curve wraps instead of crossing the chart.
  bool Winkel = false;
  // Another curve, drawn on the plot after the object's; and the names it sets in the margin,
  // drawn over the grid.
  Zusatzschritt Zusatz = nullptr;
  Zusatzschritt Zusatznamen = nullptr;
  // A column that a comet's or minor planet's table leaves empty (Merkmale::OhneDurchmesser), or
  // an object's with fixed coordinates (Merkmale::FesterOrt): for such an object no curve, and
  // this note on the chart says why.
  const char* OhneKleinkoerper = nullptr;
  const char* OhneFesterOrt = nullptr;
};

// The note of `d` for an object of traits `m` that has no values there; nullptr where it has.
inline const char* OhneWerte(const Wertdiagramm& d, const Merkmale& m) {
  if (m.OhneDurchmesser && d.OhneKleinkoerper) return d.OhneKleinkoerper;
  if (m.FesterOrt && d.OhneFesterOrt) return d.OhneFesterOrt;
  return nullptr;
}

// The five entries in the order of their charts.
std::span<const Wertdiagramm> Wertdiagramme();
const Wertdiagramm& WertdiagrammVon(Diagramm ziel);

// The scale of `d` for an object of traits `m`.
inline const Wertskala& SkalaFuer(const Wertdiagramm& d, const Merkmale& m) {
  return m.Mondwerte && d.MondSkala ? *d.MondSkala : d.Skala;
}

}  // namespace velmora::werte
