/*
 * Chooses a chart's date axis: 2 pixels per day for a year, or 732 shared among a month's days.
 */
#include "charts/geometrie.h"

namespace velmora {

Ansicht SichtbarAnsicht(const Zeitraum& z) {
  if (z.Monat == 0) return JahresAnsicht(z);
  return {true, z.ZeitraumAnfang, z.ZeitraumEnde, kGeometrie.TagBreite(z.TageImZeitraum)};
}

Ansicht JahresAnsicht(const Zeitraum& z) { return {false, z.JahrAnfang, z.JahrEnde, PixelProTag}; }

}  // namespace velmora
