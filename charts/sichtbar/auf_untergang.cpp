/*
 * ZeichneZeitkurven does the drawing here, from a constant table that pairs three times of the
 * planet table with their colours.
 */
#include "charts/sichtbar/auf_untergang.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneAufUntergang(Zeichenflaeche& c, const Lage& lage) {
  constexpr std::array<Zeitkurve, 3> kKurven{{
      {PlanetTag::Aufgang, Rgb(0, 128, 0)},
      {PlanetTag::Meridian, Rgb(255, 255, 0)},
      {PlanetTag::Untergang, Rgb(255, 0, 0)},
  }};
  ZeichneZeitkurven(c, lage, lage.Tabellen.Planet, kKurven, Ausserhalb::Unterbrechen, 2);
}

}  // namespace velmora
