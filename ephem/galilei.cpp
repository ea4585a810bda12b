#include "ephem/galilei.h"

#include <array>
#include <cmath>
#include <span>

#include "ephem/galilei_reihen.h"
#include "ephem/rahmen.h"
#include "sky/sternzeit.h"

namespace velmora::ephem {

namespace {
constexpr double kL1Epoche = 2433282.5;           // 1950 January 1, 0h TT
constexpr double kLichtzeitProAe = 0.0057755183;  // days
constexpr double kJupiterradienProAe = 149597870.7 / kJupiterAequatorradiusKm;

struct Reihen {
  double laenge0, laengeProTag;
  std::span<const l1::Glied> a, l, z, zeta;
};

const std::array<Reihen, 4> kReihen = {{
    {l1::Io::Laenge0, l1::Io::LaengeProTag, l1::Io::A, l1::Io::L, l1::Io::Z, l1::Io::Zeta},
    {l1::Europa::Laenge0, l1::Europa::LaengeProTag, l1::Europa::A, l1::Europa::L, l1::Europa::Z,
     l1::Europa::Zeta},
    {l1::Ganymed::Laenge0, l1::Ganymed::LaengeProTag, l1::Ganymed::A, l1::Ganymed::L,
     l1::Ganymed::Z, l1::Ganymed::Zeta},
    {l1::Kallisto::Laenge0, l1::Kallisto::LaengeProTag, l1::Kallisto::A, l1::Kallisto::L,
     l1::Kallisto::Z, l1::Kallisto::Zeta},
}};

// Σ Betrag · cos and Σ Betrag · sin of the terms' arguments at t.
struct Summen {
  double c = 0, s = 0;
};
Summen Summiere(std::span<const l1::Glied> glieder, double t) {
  Summen e;
  for (const l1::Glied& g : glieder) {
    const double arg = g.Phase + g.ProTag * t;
    e.c += g.Betrag * std::cos(arg);
    e.s += g.Betrag * std::sin(arg);
  }
  return e;
}

// The satellite in the theory's frame (Jupiter's equator), AU, t days after the epoch. The
// elements are equinoctial: mean longitude λ, k + ih = e·exp(iϖ), q + ip = sin(i/2)·exp(iΩ).
Vektor OrtImJupiterAequator(const Reihen& r, double t) {
  const double a = Summiere(r.a, t).c;
  const double lambda = std::remainder(r.laenge0 + r.laengeProTag * t + Summiere(r.l, t).s, 2 * kPi);
  const auto [k, h] = Summiere(r.z, t);
  const auto [q, p] = Summiere(r.zeta, t);

  // Kepler's equation in the eccentric longitude F: λ = F − k sin F + h cos F (Newton).
  double f = lambda;
  for (int i = 0; i < 8; ++i) {
    const double sf = std::sin(f), cf = std::cos(f);
    const double schritt = (f - k * sf + h * cf - lambda) / (1 - k * cf - h * sf);
    f -= schritt;
    if (std::fabs(schritt) < 1e-12) break;
  }
  const double sf = std::sin(f), cf = std::cos(f);
  const double beta = 1 / (1 + std::sqrt(1 - h * h - k * k));
  // In the orbit's plane, x toward the equinoctial origin.
  const double x = a * ((1 - beta * h * h) * cf + h * k * beta * sf - k);
  const double y = a * ((1 - beta * k * k) * sf + h * k * beta * cf - h);
  // The plane's two axes in the theory's frame.
  const double c = std::sqrt(1 - p * p - q * q);
  return {x * (1 - 2 * p * p) + y * 2 * p * q, x * 2 * p * q + y * (1 - 2 * q * q),
          2 * c * (y * q - x * p)};
}

Vektor ZumAequator2000(const Vektor& v) {
  const auto& m = l1::ZuAequator2000;
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Jupiter's north pole on the J2000 equator (IAU 2015 rotation elements).
Vektor JupiterPol(double jdTt) {
  const double t = (jdTt - kJ2000) / 36525;
  return Richtung((268.056595 - 0.006499 * t) * kGrad, (64.495303 + 0.002413 * t) * kGrad);
}
}  // namespace

Satellitenort OrtDesSatelliten(std::size_t k, double jdTt, const Vektor& zuJupiter) {
  const Reihen& r = kReihen.at(k);
  const Vektor sicht = EkliptikZuAequator2000() * zuJupiter;
  const double delta = sicht.Betrag();
  const Vektor z = sicht * (1 / delta);
  const double t = jdTt - kLichtzeitProAe * delta - kL1Epoche;
  Vektor ort = ZumAequator2000(OrtImJupiterAequator(r, t));
  // A satellite beyond Jupiter is seen where it was a little earlier than the planet.
  ort = ZumAequator2000(OrtImJupiterAequator(r, t - kLichtzeitProAe * Skalar(ort, z)));

  const Vektor pol = JupiterPol(jdTt);
  const Vektor nord = pol - z * Skalar(pol, z);
  const Vektor y = nord * (1 / nord.Betrag());
  const Vektor x = Kreuz(z, y);  // west on the sky
  Satellitenort s{Skalar(ort, x) * kJupiterradienProAe, Skalar(ort, y) * kJupiterradienProAe,
                  Skalar(ort, z) * kJupiterradienProAe};
  // Perspective: the nearer satellite looks farther from the planet's centre.
  const double w = delta / (delta + s.Z / kJupiterradienProAe);
  s.X *= w;
  s.Y *= w;
  return s;
}

}  // namespace velmora::ephem
