#include "charts/alle/alle_werte.h"

#include "charts/geometrie.h"
#include "charts/werte/wertkurve.h"

namespace velmora::alle {

bool HatKurve(const werte::Wertdiagramm& d, const Kurve& k) {
  return d.Ziel != Diagramm::Beleuchtet || k.Merkmale.Phasenkurve;
}

std::optional<double> KurvenwertAm(const Lage& lage, const werte::Wertdiagramm& d, int i,
                                   double datum) {
  const PlanetTabelle& tab = *lage.Kurven[static_cast<std::size_t>(i)].Tabelle;
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  const Nachbarn k = Klammer(tab, datum);
  return d.Winkel ? werte::WinkelAm(tab, k, datum, spalte) : WertAm(tab, k, datum, spalte, false);
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  c.Stift.Breite = 2;
  const auto hoehe = werte::SkalaFuer(d, lage.Merkmale).HoeheGenau;
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  for (const Kurve& k : lage.Kurven) {
    if (!HatKurve(d, k)) continue;
    c.Stift.Farbe = k.Farbe;
    werte::Wertkurve(c, lage.Zeitraum, *k.Tabelle, spalte, hoehe, d.Winkel);
  }
}

void ZeichneKurvennamen(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  SchreibeNamen(c, lage.Kurven, Kurvennamen(lage, d, [&c](const char* name) { return c.TextWidth(name); }));
}

}  // namespace velmora::alle
