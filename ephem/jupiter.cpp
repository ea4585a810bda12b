#include "ephem/jupiter.h"

#include <cmath>

#include "ephem/ansicht.h"
#include "ephem/nullstellen.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

double ZentralmeridianII(const Bahnen& bahnen, double jdTt) {
  const Ansicht a = Geometrie(bahnen, Koerper::Jupiter, jdTt);
  const Vektor g = Praezession(jdTt) * (EkliptikZuAequator2000() * a.Geozentrisch);
  const double alpha = Laenge(g), delta = Breite(g);
  // Jupiter's north pole and the rotation of System II, on the mean equator of date.
  const double d = jdTt - 2433282.5;
  const double alpha0 = (268.00 + 0.1061 * d / 36525) * kGrad;
  const double delta0 = (64.50 - 0.0164 * d / 36525) * kGrad;
  const double w2 = 16.838 + 870.27003539 * d;
  const double xi = std::atan2(std::sin(delta0) * std::cos(delta) * std::cos(alpha0 - alpha) -
                                   std::sin(delta) * std::cos(delta0),
                               std::cos(delta) * std::sin(alpha0 - alpha));
  const double abstand = g.Betrag();
  double omega = w2 - xi / kGrad - 5.02626 * abstand;  // the rotation during the light-time
  // Phase: the lit side we look at is turned toward the Sun.
  const double r = a.Heliozentrisch.Betrag(), rErde = a.Erde.Betrag();
  const double phase =
      57.2958 * (2 * r * abstand + rErde * rErde - r * r - abstand * abstand) / (4 * r * abstand);
  omega += std::sin(Laenge(a.Heliozentrisch) - Laenge(a.Erde)) > 0 ? phase : -phase;
  const double w = std::fmod(omega, 360.0);
  return w < 0 ? w + 360 : w;
}

std::vector<double> GrsDurchgaenge(const Bahnen& bahnen, const GrsAngabe& grs, double vonUt,
                                   double bisUt) {
  // The central meridian turns 870° a day; its difference to the spot rises through zero at a
  // transit and falls from +180° to −180° half a turn later.
  const auto abstand = [&](double t) {
    return std::remainder(ZentralmeridianII(bahnen, TtVon(t)) - GrsLaenge(grs, t), 360.0);
  };
  std::vector<double> zeiten;
  for (const auto& n : Nulldurchgaenge(abstand, vonUt, bisUt, 900.0))
    if (n.Steigend) zeiten.push_back(n.T);
  return zeiten;
}

}  // namespace velmora::ephem
