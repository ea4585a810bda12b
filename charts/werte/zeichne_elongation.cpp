#include <cmath>
#include <optional>

#include "charts/werte/kurven.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertkurve.h"

namespace velmora {

namespace {

// x brought into [−180, 180] by whole turns, as std::remainder(x, 360) does; an angle already
// there, as nearly every one is, is returned without the library call.
double AufHalbenUmlauf(double x) { return x >= -180 && x <= 180 ? x : std::remainder(x, 360.0); }

// Elongation in degrees at `datum`, in [−180, 180]. Two rows on either side of ±180° (the
// planet passing opposition) are interpolated the short way round, through 180° and not
// through 0°.
std::optional<double> ElongationAm(const PlanetTabelle& tab, Nachbarn k, double datum) {
  const auto [k1, k2] = k;
  if (k1 == 0) return std::nullopt;
  const double e1 = tab[k1].ElongGrad;
  const double e2 = e1 + AufHalbenUmlauf(tab[k2].ElongGrad - e1);
  return AufHalbenUmlauf(Interpoliere(datum, tab[k1].Datum, tab[k2].Datum, e1, e2));
}

}  // namespace

// The chart is a cylinder cut at ±180°. Where the curve wraps between two columns it runs on past
// the edge it leaves and comes back in from beyond the opposite edge, so both pieces reach their
// edge and no line crosses the chart.
void ZeichneElongation(Leinwand& c, const Lage& lage) {
  werte::KurvenStift(c);
  Kurvenzug zug(c);
  std::optional<double> vorher;
  int xVorher = 0;
  const PlanetTabelle& tab = lage.Tabellen.Planet;
  Laeufer lauf(tab);
  JedeSpalte(JahresAnsicht(lage.Bereich), [&](int x, double datum) {
    const auto e = ElongationAm(tab, lauf.Klammer(datum), datum);
    if (!e) return;
    if (vorher && std::fabs(*e - *vorher) > 180) {
      const double umlauf = *vorher > 0 ? 360 : -360;
      zug.Punkt(x, werte::HoeheElongation(*e + umlauf));
      zug.Ansetzen(xVorher, werte::HoeheElongation(*vorher - umlauf));
    }
    zug.Punkt(x, werte::HoeheElongation(*e));
    vorher = e;
    xVorher = x;
  });
  zug.Abschliessen();
}

}  // namespace velmora
