#include "charts/werte/kurven.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertkurve.h"

namespace velmora {

// The Moon has no planet rows, so its distance chart stays empty.
void ZeichneEntfernung(Leinwand& c, const Lage& lage) {
  werte::KurvenStift(c);
  werte::Wertkurve(c, lage.Bereich, lage.Tabellen.Planet,
                   [](const PlanetTag& t) { return t.Abstand; }, werte::HoeheEntfernung);
}

}  // namespace velmora
