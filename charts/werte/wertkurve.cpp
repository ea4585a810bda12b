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
  Kurvenzug zug(c, stift);
  const Spaltenwert* vorher = nullptr;
  int xVorher = 0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    if (!s[j]) continue;
    const Spaltenwert& p = *s[j];
    const int x = RandLinks + static_cast<int>(j);
    if (winkel && vorher && std::fabs(p.Wert - vorher->Wert) > 180) {
      const double umlauf = vorher->Wert > 0 ? 360 : -360;
      zug.Punkt(x, skala.HoeheGenau(p.Wert + umlauf));
      zug.Ansetzen(xVorher, skala.HoeheGenau(vorher->Wert - umlauf));
    }
    zug.Punkt(x, p.Hoehe);
    vorher = &p;
    xVorher = x;
  }
  zug.Abschliessen();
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
