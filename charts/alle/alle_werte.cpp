#include "charts/alle/alle_werte.h"

#include "charts/geometrie.h"

namespace velmora::alle {

Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d) {
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  Wertkurven w(lage.Kurven.size());
  for (std::size_t i = 0; i < lage.Kurven.size(); ++i)
    if (werte::HatKurve(d, lage.Kurven[i]))
      w[i] = werte::KurvenspaltenVon(lage.Zeitraum, *lage.Kurven[i].Tabelle, spalte, skala, d.Winkel);
  return w;
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d, const Wertkurven& w) {
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  for (std::size_t i = 0; i < lage.Kurven.size() && i < w.size(); ++i)
    if (werte::HatKurve(d, lage.Kurven[i])) werte::Wertkurve(c, {lage.Kurven[i].Farbe, 2}, w[i], skala, d.Winkel);
}

}  // namespace velmora::alle
