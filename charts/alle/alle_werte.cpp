/*
 * Looks up table positions for the plot columns, derives one chart's values from them and strokes
 * these as curves; entry i belongs to lage.Kurven[i] at every step.
 */
#include "charts/alle/alle_werte.h"

#include "charts/geometrie.h"

namespace velmora::alle {

Kurvenstuetzen KurvenstuetzenVon(const Lage& lage) {
  Kurvenstuetzen s;
  s.reserve(lage.Kurven.size());
  for (const Kurve& k : lage.Kurven) s.push_back(werte::StuetzenVon(lage.Zeitraum, *k.Tabelle));
  return s;
}

// `stuetzen` must come from the same `lage`, since its positions refer to that lage's tables and
// range.
Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d, const Kurvenstuetzen& stuetzen) {
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  // Sized for all curves up front, so a skipped one keeps its slot and later indices do not shift.
  Wertkurven w(lage.Kurven.size());
  for (std::size_t i = 0; i < lage.Kurven.size() && i < stuetzen.size(); ++i)
    if (werte::HatKurve(d, lage.Kurven[i]))
      w[i] = werte::KurvenspaltenVon(stuetzen[i], *lage.Kurven[i].Tabelle, spalte, skala, d.Winkel);
  return w;
}

Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d) {
  return WertkurvenVon(lage, d, KurvenstuetzenVon(lage));
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d, const Wertkurven& w) {
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  // Curves beyond the end of `w` stay undrawn.
  for (std::size_t i = 0; i < lage.Kurven.size() && i < w.size(); ++i)
    if (werte::HatKurve(d, lage.Kurven[i])) werte::Wertkurve(c, {lage.Kurven[i].Farbe, 2}, w[i], skala, d.Winkel);
}

}  // namespace velmora::alle
