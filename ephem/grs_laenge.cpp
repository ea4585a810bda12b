/*
 * Carries a Red Spot longitude linearly from its setting's day to another moment, earlier ones
 * included.
 */
#include "ephem/grs_laenge.h"

#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
constexpr double kMonat = 365.25 / 12;  // days
}  // namespace

double GrsEpocheUt(const GrsAngabe& grs) {
  // A Julian day number belongs to noon; half a day less is the midnight before it.
  return static_cast<double>(JdnVon(Kalendertag{grs.Tag, grs.Monat, grs.Jahr})) - 0.5;
}

double GrsLaenge(const GrsAngabe& grs, double jdUt) {
  return grs.Laenge + grs.DriftProMonat * (jdUt - GrsEpocheUt(grs)) / kMonat;
}

}  // namespace velmora::ephem
