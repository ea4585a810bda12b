/*
 * Plots the illuminated fraction over the shown range, from the Moon's table for kErdmond and the
 * planet table otherwise.
 */
#include "charts/werte/kurven.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertkurve.h"
#include "sky/objekte.h"

namespace velmora {

void ZeichneLeuchtteil(Leinwand& c, const Lage& lage) {
  werte::KurvenStift(c);
  // Generic, so one lambda serves both tables' rows.
  const auto anteil = [](const auto& zeile) { return zeile.Beleuchtet; };
  if (lage.Objekt == kErdmond)
    werte::Wertkurve(c, lage.Bereich, lage.Tabellen.Mond, anteil, werte::HoeheLeuchtteil);
  else
    werte::Wertkurve(c, lage.Bereich, lage.Tabellen.Planet, anteil, werte::HoeheLeuchtteil);
}

}  // namespace velmora
