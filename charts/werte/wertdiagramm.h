// The five value charts (brightness, apparent diameter, elongation, illuminated fraction,
// distance) as one table: for each the column of the year table it draws, the height of a value,
// the value axis of its grid and the status texts of its two steps. ZeichneWertkurve and
// ZeichneWertraster draw any of them from its entry; what a chart does on its own (the Moon's
// table and scale, the elongation's wrap at ±180°, Saturn's rings) is part of its entry too.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "charts/diagramm.h"
#include "charts/zeichenflaeche.h"
#include "charts/lage.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"

namespace velmora::werte {

// A value axis: major values Von, Von + Schritt, … Bis, each with a line across the plot and a
// label 6 pixels above it; three minor ticks split every step. Von and Bis lie on the plot's
// bottom and top lines (magnitudes the other way round: brighter is higher).
struct Wertachse {
  double Von = 0;
  double Bis = 0;
  double Schritt = 1;
  double Unterschritt = 0;  // minor ticks at v + k · Unterschritt, k = 1, 2, 3
  double Faktor = 1;        // axis values per table value: 100 for a fraction in percent
  // A label: the value with Stellen decimals (a decimal comma), then Nachsatz, blanks put in
  // front up to Mindestlaenge characters.
  const char* Nachsatz = "";
  std::size_t Mindestlaenge = 0;
  int Stellen = 0;
  // Labels and minor ticks on both sides of the plot, each label right-aligned on the left;
  // otherwise left only, labels left-aligned at the bitmap's edge.
  bool Beidseitig = false;
  // The unit of the labels when they are too long to carry it, written above the top label from
  // the bitmap's edges inwards.
  const char* Einheit = nullptr;

  // The number of steps, and major value i of 0 … Schritte().
  int Schritte() const { return static_cast<int>(std::lround((Bis - Von) / Schritt)); }
  double Wert(int i) const { return Von + i * Schritt; }
  std::string Beschriftung(double wert) const;
};

// Where the values of a column stand on a chart, and the axis that labels them: a value's height
// in pixels above the plot's bottom line is Versatz + (wert − Null) · ProWert. Each fixed scale
// states its own form of that line, so that its heights stay the ones it always drew.
struct Wertskala {
  double Versatz = 0;
  double Null = 0;
  double ProWert = 1;
  Wertachse Achse;
  // Between pixels; an absurd value from a bad year file (huge, infinite, not a number) is held
  // 10000 pixels below or above the plot: it lifts the pen like any point off the scale, a line
  // to it leaves the bitmap as a line to the true point would, and the rounding cannot overflow.
  double HoeheGenau(double wert) const {
    constexpr double kWeitAussen = 10000;
    const double h = Versatz + (wert - Null) * ProWert;
    if (!(h > -kWeitAussen)) return -kWeitAussen;
    if (!(h < kWeitAussen)) return kWeitAussen;
    return h;
  }
  // The same rounded to the pixel.
  int Hoehe(double wert) const { return Runde(HoeheGenau(wert)); }
};

// The least and greatest value a chart draws.
struct Wertspanne {
  double Min = 0;
  double Max = 0;
};

struct Wertdiagramm;
// What a chart draws of its own besides the object's curve.
using Zusatzschritt = void (*)(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d);
// The span `s` of the object's curve widened by what the chart's other curve draws.
using Zusatzspanne = Wertspanne (*)(const Lage& lage, Wertspanne s);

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
  // Another curve, drawn on the plot after the object's; the names it sets in the margin,
  // drawn over the grid; and how far it widens the span of a fitted axis.
  Zusatzschritt Zusatz = nullptr;
  Zusatzschritt Zusatznamen = nullptr;
  Zusatzspanne ZusatzSpanne = nullptr;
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

// Whether curve `k` of an object of several curves is drawn on chart `d`: the illuminated
// fraction only where the curve's traits ask for it (Merkmale::Phasenkurve).
inline bool HatKurve(const Wertdiagramm& d, const Kurve& k) {
  return d.Ziel != Diagramm::Beleuchtet || k.Merkmale.Phasenkurve;
}

// The fixed scale of `d` for an object of traits `m`, the same for every year: it lets one
// compare objects.
inline const Wertskala& FesteSkala(const Wertdiagramm& d, const Merkmale& m) {
  return m.Mondwerte && d.MondSkala ? *d.MondSkala : d.Skala;
}

// The scales fitted to the year's values of the object shown (achsenanpassung.h), one for each
// chart that has values; the others keep their fixed scale.
struct AngepassteSkalen {
  std::array<std::optional<Wertskala>, 5> Skalen;
  const Wertskala* Von(Diagramm ziel) const {
    const auto& s = Skalen.at(static_cast<std::size_t>(ziel) - 1);
    return s ? &*s : nullptr;
  }
};

// The scale chart `d` draws with, every layer of it and the read-out alike: the fitted one where
// the chart has one (Lage::Achsen), else the fixed one.
inline const Wertskala& SkalaFuer(const Wertdiagramm& d, const Lage& lage) {
  if (lage.Achsen)
    if (const Wertskala* s = lage.Achsen->Von(d.Ziel)) return *s;
  return FesteSkala(d, lage.Merkmale);
}

}  // namespace velmora::werte
