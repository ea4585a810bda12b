/*
 * Draws moonrise and moonset through the shared time-curve routine in one call, so both curves get
 * the same width and the same break outside the plot.
 */
#include "charts/mond/zeichne_mond_auf_untergang.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneMondAufUntergang(Zeichenflaeche& c, const Lage& lage) {
  constexpr std::array<Zeitkurve, 2> kKurven{{{MondTag::Aufgang, kSilber},
                                               {MondTag::Untergang, kSilber}}};
  ZeichneZeitkurven(c, lage, lage.Tabellen.Mond, kKurven, Ausserhalb::Unterbrechen, 1);
}

}  // namespace velmora
