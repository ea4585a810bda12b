#include "charts/alle/alle_werte.h"

#include "charts/geometrie.h"
#include "charts/werte/wertkurve.h"

namespace velmora::alle {

bool HatKurve(const werte::Wertdiagramm& d, const Kurve& k) {
  return d.Ziel != Diagramm::Beleuchtet || k.Merkmale.Phasenkurve;
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  const auto hoehe = werte::SkalaFuer(d, lage.Merkmale).HoeheGenau;
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  for (const Kurve& k : lage.Kurven) {
    if (!HatKurve(d, k)) continue;
    werte::Wertkurve(c, {k.Farbe, 2}, lage.Zeitraum, *k.Tabelle, spalte, hoehe, d.Winkel);
  }
}

}  // namespace velmora::alle
