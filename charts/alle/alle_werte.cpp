/*
 * Draws the overview's value curves and their names by going through the planets by index and
 * leaving out those that HatKurve rejects. The same index selects the planet, its table and its
 * colour, so these orders must agree. Drawing and the single-value lookup take the column and the
 * angle flag from the same chart description.
 */
#include "charts/alle/alle_werte.h"

#include "charts/alle/planetenfarben.h"
#include "charts/geometrie.h"
#include "charts/werte/wertkurve.h"

namespace velmora::alle {

bool HatKurve(const werte::Wertdiagramm& d, int i) {
  if (d.Ziel != Diagramm::Beleuchtet) return true;
  const Objekt p = kUebersichtPlaneten[static_cast<std::size_t>(i)];
  return p == Objekt::Merkur || p == Objekt::Venus || p == Objekt::Mars;
}

std::optional<double> KurvenwertAm(const Lage& lage, const werte::Wertdiagramm& d, int i,
                                   double datum) {
  const PlanetTabelle& tab = lage.Tabellen.Planeten[static_cast<std::size_t>(i)];
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  const Nachbarn k = Klammer(tab, datum);
  return d.Winkel ? werte::WinkelAm(tab, k, datum, spalte) : WertAm(tab, k, datum, spalte, false);
}

void ZeichneWertkurven(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  c.Stift.Breite = 2;
  // One scale serves every curve, looked up by the selected object and not by planet i, so heights
  // can be compared between planets.
  const auto hoehe = werte::SkalaFuer(d, lage.Objekt).HoeheGenau;
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  for (int i = 0; i < kAnzahlUebersicht; ++i) {
    if (!HatKurve(d, i)) continue;
    c.Stift.Farbe = Planetenfarbe(i);
    werte::Wertkurve(c, lage.Zeitraum, lage.Tabellen.Planeten[static_cast<std::size_t>(i)], spalte,
                     hoehe, d.Winkel);
  }
}

void ZeichneKurvennamen(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d) {
  SchreibeNamen(c, Kurvennamen(lage, d, [&c](const char* name) { return c.TextWidth(name); }));
}

}  // namespace velmora::alle
