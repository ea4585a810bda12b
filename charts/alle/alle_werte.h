// The value charts of the overview "Alle Planeten": each of its curves (Lage::Kurven) in its colour on the chart's usual axis (which spans them all), and its
// name along the curve.
#pragma once

#include <optional>
#include <vector>

#include "charts/alle/planetenlinien.h"
#include "charts/geometrie.h"
#include "charts/lage.h"
#include "charts/zeichenflaeche.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"

namespace velmora::alle {

// Whether curve `k` is drawn on chart `d`: the illuminated fraction only where the object's
// traits ask for it (Merkmale::Phasenkurve).
bool HatKurve(const werte::Wertdiagramm& d, const Kurve& k);

// Draws the curves of chart `d`, each 2 pixels wide in its planet's colour.
void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d);

// Where the curves' names stand: each once, above its curve at the latest place from the year's
// end backwards where its cell lies inside the plot and clear of every name placed before.
template <class Breite>
std::vector<Planetenname> Kurvennamen(const Lage& lage, const werte::Wertdiagramm& d,
                                      Breite breite);
// Writes them in the planets' colours on white cells (after the grid).
void ZeichneKurvennamen(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d);

// ---- implementation of the template

template <class Breite>
std::vector<Planetenname> Kurvennamen(const Lage& lage, const werte::Wertdiagramm& d,
                                      Breite breite) {
  constexpr int kSchritt = 4;     // columns between two places tried
  constexpr int kUeberKurve = 3;  // rows between a name's cell and its curve
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage.Merkmale);
  std::vector<Planetenname> namen;
  Beschriftungsplaetze plaetze;
  for (int i = 0; i < static_cast<int>(lage.Kurven.size()); ++i) {
    const Kurve& kurve = lage.Kurven[static_cast<std::size_t>(i)];
    if (!HatKurve(d, kurve)) continue;
    const int w = breite(kurve.Name);
    for (int j = PlotBreite - w / 2 - 2; j >= w / 2 + 2; j -= kSchritt) {
      const double datum = a.SpaltenDatum(j);
      if (datum > a.Ende) continue;
      const auto v = werte::KurvenwertAm(*kurve.Tabelle, d, datum);
      if (!v) break;
      const int unten = ZeileVonHoehe(skala.Hoehe(*v)) - kUeberKurve;
      const int x = RandLinks + j;
      const Kasten zelle{x - w / 2, unten - kNamenHoehe, x - w / 2 + w, unten};
      if (zelle.Oben < RandOben || zelle.Unten > RandOben + PlotHoehe || !plaetze.Frei(zelle))
        continue;
      plaetze.Nehmen(zelle);
      namen.push_back({i, zelle});
      break;
    }
  }
  return namen;
}

}  // namespace velmora::alle
