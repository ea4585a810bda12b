#include "charts/alle/alle_werte.h"

#include "charts/geometrie.h"

namespace velmora::alle {

bool HatKurve(const werte::Wertdiagramm& d, const Kurve& k) {
  return d.Ziel != Diagramm::Beleuchtet || k.Merkmale.Phasenkurve;
}

Wertkurven WertkurvenVon(const Lage& lage, const werte::Wertdiagramm& d) {
  const auto hoehe = werte::SkalaFuer(d, lage.Merkmale).HoeheGenau;
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  Wertkurven w(lage.Kurven.size());
  for (std::size_t i = 0; i < lage.Kurven.size(); ++i)
    if (HatKurve(d, lage.Kurven[i]))
      w[i] = werte::KurvenspaltenVon(lage.Zeitraum, *lage.Kurven[i].Tabelle, spalte, hoehe, d.Winkel);
  return w;
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d, const Wertkurven& w) {
  const auto hoehe = werte::SkalaFuer(d, lage.Merkmale).HoeheGenau;
  for (std::size_t i = 0; i < lage.Kurven.size() && i < w.size(); ++i)
    if (HatKurve(d, lage.Kurven[i])) werte::Wertkurve(c, {lage.Kurven[i].Farbe, 2}, w[i], hoehe, d.Winkel);
}

}  // namespace velmora::alle
