/*
 * Fills the table from a fixed pattern, with each transit at the midpoint of rise and set: on day
 * 300 a set at 24.0 gives 22.5.
 */
#include "sky/eigenes_objekt.h"

namespace velmora {

void BerechneObjekt(double jahrAnfang, PlanetTabelle& planet) {
  planet.Leeren();
  for (int n = 1; n <= 365; ++n) {
    PlanetTag t;
    t.Datum = jahrAnfang + n - 1;
    const double a = 21.0;
    double u = 23.0 + n * (1.0 / 300.0);
    t.Zeit(PlanetTag::Aufgang) = a;
    t.Zeit(PlanetTag::Untergang) = u;
    if (a > u) u += 24;
    double m = (a + u) * 0.5;
    if (m >= 24) m -= 24;
    t.Zeit(PlanetTag::Meridian) = m;
    t.Beleuchtet = 1.0;
    planet.Anhaengen(t);
  }
}

}  // namespace velmora
