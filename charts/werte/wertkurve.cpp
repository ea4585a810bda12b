/*
 * Draws a chart's curve and gives its value at a date. Both ways interpolate through KurvenwertBei
 * or WertAm on the column MitKurve picks, so that marks can sit on the line.
 */
#include "charts/werte/wertkurve.h"

#include "charts/werte/farben.h"

namespace velmora::werte {

void ZeichneWertkurve(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (OhneWerte(d, lage.Merkmale)) return;
  const Wertskala& skala = SkalaFuer(d, lage);
  MitKurve(lage, d, [&](const auto& tab, auto spalte) {
    Wertkurve(c, {kKurvenGruen, 2}, lage.Zeitraum, tab, spalte, skala, d.Winkel);
  });
  if (d.Zusatz) d.Zusatz(c, lage, d);
}

void Wertkurve(Zeichenflaeche& c, const Stift& stift, const Kurvenspalten& s, const Wertskala& skala,
               bool winkel) {
  const ImPlot imPlot(c);
  Wertkurvenzug zug(c, stift, skala, winkel);
  // Entry j belongs to pixel column RandLinks + j. Its height is already worked out, so `s` must
  // have been built on this same `skala`, which the pen uses again where an angle wraps.
  for (std::size_t j = 0; j < s.size(); ++j)
    if (s[j]) zug.Punkt(RandLinks + static_cast<int>(j), s[j]->Wert, s[j]->Hoehe);
  zug.Abschliessen();
}

std::optional<double> KurvenwertAm(const Lage& lage, const Wertdiagramm& d, double datum) {
  if (OhneWerte(d, lage.Merkmale)) return std::nullopt;
  return MitKurve(lage, d, [&](const auto& tab, auto spalte) {
    return KurvenwertAm(tab, Klammer(tab, datum), datum, spalte, d.Winkel);
  });
}

// Reads d.Spalte even on a chart with a MondSpalte, and does not ask OhneWerte.
std::optional<double> KurvenwertAm(const PlanetTabelle& tab, const Wertdiagramm& d, double datum) {
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  return KurvenwertAm(tab, Klammer(tab, datum), datum, spalte, d.Winkel);
}

}  // namespace velmora::werte
