#include "charts/werte/kurven.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertkurve.h"
#include "sky/objekte.h"

namespace velmora {

namespace {
constexpr double RingFaktor = 2.303;  // outer diameter of Saturn's rings in globe diameters
}  // namespace

// The Moon has no planet rows, so its diameter chart stays empty.
void ZeichneDurchmesser(Leinwand& c, const Lage& lage) {
  const PlanetTabelle& tab = lage.Tabellen.Planet;
  const auto globus = [](const PlanetTag& t) { return t.Groesse; };
  werte::KurvenStift(c);
  werte::Wertkurve(c, lage.Bereich, tab, globus, werte::HoeheDurchmesser);
  if (lage.Objekt != kSaturn) return;

  const auto ringe = [](const PlanetTag& t) { return RingFaktor * t.Groesse; };
  c.Stift.Farbe = werte::kRingSilber;
  werte::Wertkurve(c, lage.Bereich, tab, ringe, werte::HoeheDurchmesser);

  // Both lines named in the right margin, just above where they end.
  const double ende = lage.Bereich.JahrEnde;
  const Nachbarn k = Klammer(tab, ende);
  const auto planet = WertAm(tab, k, ende, globus, false);
  const auto ring = WertAm(tab, k, ende, ringe, false);
  if (!planet || !ring) return;
  const int x = RandLinks + PlotBreite + 3;
  c.TextOut(x, ZeileVonHoehe(werte::HoeheDurchmesser(*planet)) - 3, "Planet");
  c.TextOut(x, ZeileVonHoehe(werte::HoeheDurchmesser(*ring)) - 3, "Ringe");
}

}  // namespace velmora
