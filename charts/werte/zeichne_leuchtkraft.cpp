/*
 * Draws the brightness curve, from the Moon table on the Moon's scale or else from the planet
 * table on the common one.
 */
#include "charts/werte/kurven.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertkurve.h"
#include "sky/objekte.h"

namespace velmora {

void ZeichneLeuchtkraft(Leinwand& c, const Lage& lage) {
  werte::KurvenStift(c);
  // Generic, so that one lambda reads the rows of both tables.
  const auto helligkeit = [](const auto& zeile) { return zeile.Helligkeit; };
  if (lage.Objekt == kErdmond)
    werte::Wertkurve(c, lage.Bereich, lage.Tabellen.Mond, helligkeit, werte::HoeheMondHelligkeit);
  else
    werte::Wertkurve(c, lage.Bereich, lage.Tabellen.Planet, helligkeit, werte::HoeheHelligkeit);
}

}  // namespace velmora
