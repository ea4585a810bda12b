#include "ephem/erscheinung.h"

#include <cmath>
#include <stdexcept>

namespace velmora::ephem {

namespace {

// Semidiameters at 1 AU in arcseconds, equatorial: Meeus ch. 55 (libnova's values; Venus with
// its clouds) for Mercury to Saturn; for Uranus, Neptune and Pluto the IAU radii of 25559 km,
// 24764 km and 1188 km, as Meeus' older values are 1–2 % (Pluto 26 %) too large or small.
double Halbmesser1Ae(Koerper k) {
  switch (k) {
    case Koerper::Merkur:
      return 3.36;
    case Koerper::Venus:
      return 8.41;
    case Koerper::Mars:
      return 4.68;
    case Koerper::Jupiter:
      return 98.44;
    case Koerper::Saturn:
      return 82.73;
    case Koerper::Uranus:
      return 35.24;
    case Koerper::Neptun:
      return 34.14;
    case Koerper::Pluto:
      return 1.64;
    default:
      throw std::invalid_argument("kein Planet");
  }
}

// Saturn's rings: −2.60 sin|B| + 1.25 sin²B + 0.044 |ΔU|, with B the Earth's latitude above the
// ring plane and ΔU the difference of the Sun's and the Earth's longitudes in it (Meeus ch. 45;
// the ring pole is fixed on the J2000 ecliptic at i = 28.0752°, Ω = 169.5085°).
double Saturnringe(const Ansicht& a) {
  constexpr double i = 28.075216 * kGrad, omega = 169.508470 * kGrad;
  const Vektor pol{std::sin(i) * std::sin(omega), -std::sin(i) * std::cos(omega), std::cos(i)};
  const Vektor zurErde = a.Geozentrisch * -1, zurSonne = a.Heliozentrisch * -1;
  const double sinB = Skalar(pol, zurErde) / zurErde.Betrag();
  const auto inRingebene = [&pol](const Vektor& v) { return v - pol * Skalar(pol, v); };
  const double deltaU = Winkel(inRingebene(zurErde), inRingebene(zurSonne)) / kGrad;
  return -2.60 * std::fabs(sinB) + 1.25 * sinB * sinB + 0.044 * deltaU;
}

// Visual magnitude from the distances to the Sun (r) and the Earth (d), in AU, and the phase
// angle i in degrees.
double Helligkeit(Koerper k, const Ansicht& a, double r, double d, double i) {
  const double abstand = 5 * std::log10(r * d);
  switch (k) {
    case Koerper::Mond:
      return 0.21 + abstand + 0.026 * i + 4e-9 * std::pow(i, 4);
    case Koerper::Merkur:
      return -0.42 + abstand + i * (0.0380 + i * (-0.000273 + i * 0.000002));
    case Koerper::Venus:
      return -4.40 + abstand + i * (0.0009 + i * (0.000239 - i * 0.00000065));
    case Koerper::Mars:
      return -1.52 + abstand + 0.016 * i;
    case Koerper::Jupiter:
      return -9.40 + abstand + 0.005 * i;
    case Koerper::Saturn:
      return -8.88 + abstand + Saturnringe(a);
    case Koerper::Uranus:
      return -7.19 + abstand;
    case Koerper::Neptun:
      return -6.87 + abstand;
    case Koerper::Pluto:
      return -1.00 + abstand;
    default:
      throw std::invalid_argument("keine Helligkeit für die Sonne");
  }
}
}  // namespace

double Phasenwinkel(const Ansicht& koerper) {
  return Winkel(koerper.Heliozentrisch * -1, koerper.Geozentrisch * -1) / kGrad;
}

double ElongationVon(const Vektor& sonne, const Vektor& koerper, double schiefe) {
  // East of the Sun means a greater ecliptic longitude: the turn from the Sun to the body runs
  // counter-clockwise about the ecliptic pole.
  const Vektor ekliptikpol{0, -std::sin(schiefe), std::cos(schiefe)};
  const double elongation = Winkel(sonne, koerper) / kGrad;
  return Skalar(Kreuz(sonne, koerper), ekliptikpol) > 0 ? elongation : -elongation;
}

Erscheinung GeometrischeErscheinung(const Ansicht& koerper, const Ansicht& sonne, double schiefe) {
  Erscheinung e;
  e.Abstand = koerper.Geozentrisch.Betrag();
  e.Beleuchtet = (1 + std::cos(Phasenwinkel(koerper) * kGrad)) / 2;
  e.Elongation = ElongationVon(sonne.Scheinbar, koerper.Scheinbar, schiefe);
  return e;
}

Erscheinung ErscheinungVon(Koerper k, const Ansicht& koerper, const Ansicht& sonne,
                           double schiefe) {
  Erscheinung e = GeometrischeErscheinung(koerper, sonne, schiefe);
  const double d = e.Abstand;
  const double r = koerper.Heliozentrisch.Betrag();
  e.Helligkeit = Helligkeit(k, koerper, r, d, Phasenwinkel(koerper));
  e.Durchmesser = k == Koerper::Mond ? 2 * std::asin(kMondradiusAe / d) / kBogensekunde
                                     : 2 * Halbmesser1Ae(k) / d;
  return e;
}

}  // namespace velmora::ephem
