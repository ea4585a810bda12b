#include "charts/werte/wertkurve.h"

#include "charts/werte/farben.h"

namespace velmora::werte {

void ZeichneWertkurve(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (OhneWerte(d, lage.Merkmale)) return;
  const auto hoehe = SkalaFuer(d, lage.Merkmale).HoeheGenau;
  MitKurve(lage, d, [&](const auto& tab, auto spalte) {
    Wertkurve(c, {kKurvenGruen, 2}, lage.Zeitraum, tab, spalte, hoehe, d.Winkel);
  });
  if (d.Zusatz) d.Zusatz(c, lage, d);
}

std::optional<double> KurvenwertAm(const Lage& lage, const Wertdiagramm& d, double datum) {
  if (OhneWerte(d, lage.Merkmale)) return std::nullopt;
  return MitKurve(lage, d, [&](const auto& tab, auto spalte) {
    return KurvenwertAm(tab, Klammer(tab, datum), datum, spalte, d.Winkel);
  });
}

std::optional<double> KurvenwertAm(const PlanetTabelle& tab, const Wertdiagramm& d, double datum) {
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  return KurvenwertAm(tab, Klammer(tab, datum), datum, spalte, d.Winkel);
}

}  // namespace velmora::werte
