#include "ephem/galilei.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace velmora::ephem {

namespace {
// The angles of the theory are in degrees.
double S(double grad) { return std::sin(grad * kGrad); }
double C(double grad) { return std::cos(grad * kGrad); }

// The arguments of the theory, degrees, t days after JDE 2443000.5.
struct Argumente {
  double l1, l2, l3, l4;  // mean longitudes
  double p1, p2, p3, p4;  // longitudes of the perijoves
  double w1, w2, w3, w4;  // longitudes of the nodes on Jupiter's equator
  double phi;             // phase of the free libration
  double psi;             // node of Jupiter's equator on the ecliptic
  double g, gs;           // mean anomalies of Jupiter and Saturn
  double pi;              // longitude of Jupiter's perihelion
};

Argumente ArgumenteZu(double t) {
  Argumente a;
  a.l1 = 106.07719 + 203.488955790 * t;
  a.l2 = 175.73161 + 101.374724735 * t;
  a.l3 = 120.55883 + 50.317609207 * t;
  a.l4 = 84.44459 + 21.571071177 * t;
  a.p1 = 97.0881 + 0.16138586 * t;
  a.p2 = 154.8663 + 0.04726307 * t;
  a.p3 = 188.1840 + 0.00712734 * t;
  a.p4 = 335.2868 + 0.00184000 * t;
  a.w1 = 312.3346 - 0.13279386 * t;
  a.w2 = 100.4411 - 0.03263064 * t;
  a.w3 = 119.1942 - 0.00717703 * t;
  a.w4 = 322.6186 - 0.00175934 * t;
  const double gamma = 0.33033 * S(163.679 + 0.0010512 * t) + 0.03439 * S(34.486 - 0.0161731 * t);
  a.phi = 199.6766 + 0.17379190 * t;
  a.psi = 316.5182 - 0.00000208 * t;
  a.g = 30.23756 + 0.0830925701 * t + gamma;
  a.gs = 31.97853 + 0.0334597339 * t;
  a.pi = 13.469942;
  return a;
}

// True longitude (degrees), latitude on Jupiter's equator (radians) and radius vector (Jupiter
// radii) of satellite k; Meeus 44, "higher accuracy".
struct Bahnort {
  double L, B, R;
};

Bahnort BahnortVon(std::size_t k, const Argumente& a) {
  const auto [l1, l2, l3, l4, p1, p2, p3, p4, w1, w2, w3, w4, phi, psi, g, gs, pi] = a;
  switch (k) {
    case 0: {
      const double sigma =
          0.47259 * S(2 * (l1 - l2)) - 0.03478 * S(p3 - p4) + 0.01081 * S(l2 - 2 * l3 + p3) +
          0.00738 * S(phi) + 0.00713 * S(l2 - 2 * l3 + p2) - 0.00674 * S(p1 + p3 - 2 * pi - 2 * g) +
          0.00666 * S(l2 - 2 * l3 + p4) + 0.00445 * S(l1 - p3) - 0.00354 * S(l1 - l2) -
          0.00317 * S(2 * psi - 2 * pi) + 0.00265 * S(l1 - p4) - 0.00186 * S(g) +
          0.00162 * S(p2 - p3) + 0.00158 * S(4 * (l1 - l2)) - 0.00155 * S(l1 - l3) -
          0.00138 * S(psi + w3 - 2 * pi - 2 * g) - 0.00115 * S(2 * (l1 - 2 * l2 + w2)) +
          0.00089 * S(p2 - p4) + 0.00085 * S(l1 + p3 - 2 * pi - 2 * g) + 0.00083 * S(w2 - w3) +
          0.00053 * S(psi - w2);
      const double L = l1 + sigma;
      return {L,
              std::atan(0.0006393 * S(L - w1) + 0.0001825 * S(L - w2) + 0.0000329 * S(L - w3) -
                        0.0000311 * S(L - psi) + 0.0000093 * S(L - w4) +
                        0.0000075 * S(3 * L - 4 * l2 - 1.9927 * sigma + w2) +
                        0.0000046 * S(L + psi - 2 * pi - 2 * g)),
              5.90569 *
                  (1 - 0.0041339 * C(2 * (l1 - l2)) - 0.0000387 * C(l1 - p3) -
                   0.0000214 * C(l1 - p4) + 0.0000170 * C(l1 - l2) - 0.0000131 * C(4 * (l1 - l2)) +
                   0.0000106 * C(l1 - l3) - 0.0000066 * C(l1 + p3 - 2 * pi - 2 * g))};
    }
    case 1: {
      const double sigma =
          1.06476 * S(2 * (l2 - l3)) + 0.04256 * S(l1 - 2 * l2 + p3) + 0.03581 * S(l2 - p3) +
          0.02395 * S(l1 - 2 * l2 + p4) + 0.01984 * S(l2 - p4) - 0.01778 * S(phi) +
          0.01654 * S(l2 - p2) + 0.01334 * S(l2 - 2 * l3 + p2) + 0.01294 * S(p3 - p4) -
          0.01142 * S(l2 - l3) - 0.01057 * S(g) - 0.00775 * S(2 * (psi - pi)) +
          0.00524 * S(2 * (l1 - l2)) - 0.00460 * S(l1 - l3) +
          0.00316 * S(psi - 2 * g + w3 - 2 * pi) - 0.00203 * S(p1 + p3 - 2 * pi - 2 * g) +
          0.00146 * S(psi - w3) - 0.00145 * S(2 * g) + 0.00125 * S(psi - w4) -
          0.00115 * S(l1 - 2 * l3 + p3) - 0.00094 * S(2 * (l2 - w2)) +
          0.00086 * S(2 * (l1 - 2 * l2 + w2)) - 0.00086 * S(5 * gs - 2 * g + 52.225) -
          0.00078 * S(l2 - l4) - 0.00064 * S(3 * l3 - 7 * l4 + 4 * p4) + 0.00064 * S(p1 - p4) -
          0.00063 * S(l1 - 2 * l3 + p4) + 0.00058 * S(w3 - w4) + 0.00056 * S(2 * (psi - pi - g)) +
          0.00056 * S(2 * (l2 - l4)) + 0.00055 * S(2 * (l1 - l3)) +
          0.00052 * S(3 * l3 - 7 * l4 + p3 + 3 * p4) - 0.00043 * S(l1 - p3) +
          0.00041 * S(5 * (l2 - l3)) + 0.00041 * S(p4 - pi) + 0.00032 * S(w2 - w3) +
          0.00032 * S(2 * (l3 - g - pi));
      const double L = l2 + sigma;
      return {
          L,
          std::atan(0.0081004 * S(L - w2) + 0.0004512 * S(L - w3) - 0.0003284 * S(L - psi) +
                    0.0001160 * S(L - w4) + 0.0000272 * S(l1 - 2 * l3 + 1.0146 * sigma + w2) -
                    0.0000144 * S(L - w1) + 0.0000143 * S(L + psi - 2 * pi - 2 * g) +
                    0.0000035 * S(L - psi + g) - 0.0000028 * S(l1 - 2 * l3 + 1.0146 * sigma + w3)),
          9.39657 * (1 + 0.0093848 * C(l1 - l2) - 0.0003116 * C(l2 - p3) - 0.0001744 * C(l2 - p4) -
                     0.0001442 * C(l2 - p2) + 0.0000553 * C(l2 - l3) + 0.0000523 * C(l1 - l3) -
                     0.0000290 * C(2 * (l1 - l2)) + 0.0000164 * C(2 * (l2 - w2)) +
                     0.0000107 * C(l1 - 2 * l3 + p3) - 0.0000102 * C(l2 - p1) -
                     0.0000091 * C(2 * (l1 - l3)))};
    }
    case 2: {
      const double sigma =
          0.16490 * S(l3 - p3) + 0.09081 * S(l3 - p4) - 0.06907 * S(l2 - l3) +
          0.03784 * S(p3 - p4) + 0.01846 * S(2 * (l3 - l4)) - 0.01340 * S(g) -
          0.01014 * S(2 * (psi - pi)) + 0.00704 * S(l2 - 2 * l3 + p3) -
          0.00620 * S(l2 - 2 * l3 + p2) - 0.00541 * S(l3 - l4) + 0.00381 * S(l2 - 2 * l3 + p4) +
          0.00235 * S(psi - w3) + 0.00198 * S(psi - w4) + 0.00176 * S(phi) +
          0.00130 * S(3 * (l3 - l4)) + 0.00125 * S(l1 - l3) - 0.00119 * S(5 * gs - 2 * g + 52.225) +
          0.00109 * S(l1 - l2) - 0.00100 * S(3 * l3 - 7 * l4 + 4 * p4) + 0.00091 * S(w3 - w4) +
          0.00080 * S(3 * l3 - 7 * l4 + p3 + 3 * p4) - 0.00075 * S(2 * l2 - 3 * l3 + p3) +
          0.00072 * S(p1 + p3 - 2 * pi - 2 * g) + 0.00069 * S(p4 - pi) -
          0.00058 * S(2 * l3 - 3 * l4 + p4) - 0.00057 * S(l3 - 2 * l4 + p4) +
          0.00056 * S(l3 + p3 - 2 * pi - 2 * g) - 0.00052 * S(l2 - 2 * l3 + p1) -
          0.00050 * S(p2 - p3) + 0.00048 * S(l3 - 2 * l4 + p3) - 0.00045 * S(2 * l2 - 3 * l3 + p4) -
          0.00041 * S(p2 - p4) - 0.00038 * S(2 * g) - 0.00037 * S(p3 - p4 + w3 - w4) -
          0.00032 * S(3 * l3 - 7 * l4 + 2 * p3 + 2 * p4) + 0.00030 * S(4 * (l3 - l4)) +
          0.00029 * S(l3 + p4 - 2 * pi - 2 * g) - 0.00028 * S(w3 + psi - 2 * pi - 2 * g) +
          0.00026 * S(l3 - pi - g) + 0.00024 * S(l2 - 3 * l3 + 2 * l4) + 0.00021 * S(l3 - pi - g) -
          0.00021 * S(l3 - p2) + 0.00017 * S(2 * (l3 - p3));
      const double L = l3 + sigma;
      return {L,
              std::atan(0.0032402 * S(L - w3) - 0.0016911 * S(L - psi) + 0.0006847 * S(L - w4) -
                        0.0002797 * S(L - w2) + 0.0000321 * S(L + psi - 2 * pi - 2 * g) +
                        0.0000051 * S(L - psi + g) - 0.0000045 * S(L - psi - g) -
                        0.0000045 * S(L + psi - 2 * pi) + 0.0000037 * S(L + psi - 2 * pi - 3 * g) +
                        0.0000030 * S(2 * l2 - 3 * L + 4.03 * sigma + w2) -
                        0.0000021 * S(2 * l2 - 3 * L + 4.03 * sigma + w3)),
              14.98832 *
                  (1 - 0.0014388 * C(l3 - p3) - 0.0007919 * C(l3 - p4) + 0.0006342 * C(l2 - l3) -
                   0.0001761 * C(2 * (l3 - l4)) + 0.0000294 * C(l3 - l4) -
                   0.0000156 * C(3 * (l3 - l4)) + 0.0000156 * C(l1 - l3) - 0.0000153 * C(l1 - l2) +
                   0.0000070 * C(2 * l2 - 3 * l3 + p3) - 0.0000051 * C(l3 + p3 - 2 * pi - 2 * g))};
    }
    case 3: {
      const double sigma =
          0.84287 * S(l4 - p4) + 0.03431 * S(p4 - p3) - 0.03305 * S(2 * (psi - pi)) -
          0.03211 * S(g) - 0.01862 * S(l4 - p3) + 0.01186 * S(psi - w4) +
          0.00623 * S(l4 + p4 - 2 * g - 2 * pi) + 0.00387 * S(2 * (l4 - p4)) -
          0.00284 * S(5 * gs - 2 * g + 52.225) - 0.00234 * S(2 * (psi - p4)) -
          0.00223 * S(l3 - l4) - 0.00208 * S(l4 - pi) + 0.00178 * S(psi + w4 - 2 * p4) +
          0.00134 * S(p4 - pi) + 0.00125 * S(2 * (l4 - g - pi)) - 0.00117 * S(2 * g) -
          0.00112 * S(2 * (l3 - l4)) + 0.00107 * S(3 * l3 - 7 * l4 + 4 * p4) +
          0.00102 * S(l4 - g - pi) + 0.00096 * S(2 * l4 - psi - w4) + 0.00087 * S(2 * (psi - w4)) -
          0.00085 * S(3 * l3 - 7 * l4 + p3 + 3 * p4) + 0.00085 * S(l3 - 2 * l4 + p4) -
          0.00081 * S(2 * (l4 - psi)) + 0.00071 * S(l4 + p4 - 2 * pi - 3 * g) +
          0.00061 * S(l1 - l4) - 0.00056 * S(psi - w3) - 0.00054 * S(l3 - 2 * l4 + p3) +
          0.00051 * S(l2 - l4) + 0.00042 * S(2 * (psi - g - pi)) + 0.00039 * S(2 * (p4 - w4)) +
          0.00036 * S(psi + pi - p4 - w4) + 0.00035 * S(2 * gs - g + 188.37) -
          0.00035 * S(l4 - p4 + 2 * pi - 2 * psi) - 0.00032 * S(l4 + p4 - 2 * pi - g) +
          0.00030 * S(2 * gs - 2 * g + 149.15) + 0.00029 * S(3 * l3 - 7 * l4 + 2 * p3 + 2 * p4) +
          0.00028 * S(l4 - p4 + 2 * psi - 2 * pi) - 0.00028 * S(2 * (l4 - w4)) -
          0.00027 * S(p3 - p4 + w3 - w4) - 0.00026 * S(5 * gs - 3 * g + 188.37) +
          0.00025 * S(w4 - w3) - 0.00025 * S(l2 - 3 * l3 + 2 * l4) - 0.00023 * S(3 * (l3 - l4)) +
          0.00021 * S(2 * l4 - 2 * pi - 3 * g) - 0.00021 * S(2 * l3 - 3 * l4 + p4) +
          0.00019 * S(l4 - p4 - g) - 0.00019 * S(2 * l4 - p3 - p4) - 0.00018 * S(l4 - p4 + g) -
          0.00016 * S(l4 + p3 - 2 * pi - 2 * g);
      const double L = l4 + sigma;
      return {
          L,
          std::atan(-0.0076579 * S(L - psi) + 0.0044134 * S(L - w4) - 0.0005112 * S(L - w3) +
                    0.0000773 * S(L + psi - 2 * pi - 2 * g) + 0.0000104 * S(L - psi + g) -
                    0.0000102 * S(L - psi - g) + 0.0000088 * S(L + psi - 2 * pi - 3 * g) -
                    0.0000038 * S(L + psi - 2 * pi - g)),
          26.36273 * (1 - 0.0073546 * C(l4 - p4) + 0.0001621 * C(l4 - p3) + 0.0000974 * C(l3 - l4) -
                      0.0000543 * C(l4 + p4 - 2 * pi - 2 * g) - 0.0000271 * C(2 * (l4 - p4)) +
                      0.0000182 * C(l4 - pi) + 0.0000177 * C(2 * (l3 - l4)) -
                      0.0000167 * C(2 * l4 - psi - w4) + 0.0000167 * C(psi - w4) -
                      0.0000155 * C(2 * (l4 - pi - g)) + 0.0000142 * C(2 * (l4 - psi)) +
                      0.0000105 * C(l1 - l4) + 0.0000092 * C(l2 - l4) - 0.0000089 * C(l4 - pi - g) -
                      0.0000062 * C(l4 + p4 - 2 * pi - 3 * g) + 0.0000048 * C(2 * (l4 - w4)))};
    }
    default:
      throw std::out_of_range("kein galileischer Mond");
  }
}

// A point of Jupiter's equatorial frame (x toward the node ψ, z toward the pole) turned onto
// the mean ecliptic of date and then onto the observer's sky (Meeus 44: A1 … C6).
struct Drehung {
  double I, Phi, Inkl, Omega, Lambda0, Beta0;  // radians

  Vektor operator()(double x, double y, double z) const {
    const double a1 = x, b1 = y * std::cos(I) - z * std::sin(I),
                 c1 = y * std::sin(I) + z * std::cos(I);
    const double a2 = a1 * std::cos(Phi) - b1 * std::sin(Phi),
                 b2 = a1 * std::sin(Phi) + b1 * std::cos(Phi);
    const double b3 = b2 * std::cos(Inkl) - c1 * std::sin(Inkl),
                 c3 = b2 * std::sin(Inkl) + c1 * std::cos(Inkl);
    const double a4 = a2 * std::cos(Omega) - b3 * std::sin(Omega),
                 b4 = a2 * std::sin(Omega) + b3 * std::cos(Omega);
    const double a5 = a4 * std::sin(Lambda0) - b4 * std::cos(Lambda0);
    const double b5 = a4 * std::cos(Lambda0) + b4 * std::sin(Lambda0);
    return {a5, c3 * std::sin(Beta0) + b5 * std::cos(Beta0),
            c3 * std::cos(Beta0) - b5 * std::sin(Beta0)};
  }
};
}  // namespace

Satellitenort OrtDesSatelliten(std::size_t k, double jdTt, const Vektor& zuJupiter) {
  constexpr std::array<double, 4> kLichtzeitKonstante = {17295, 21819, 27558, 36548};
  constexpr double kJupiterradienProAe = 2095;
  const double delta = zuJupiter.Betrag();
  const Argumente argumente = ArgumenteZu(jdTt - 2443000.5 - 0.0057755183 * delta);
  const Bahnort b = BahnortVon(k, argumente);

  // ψ from the equinox of B1950 (the theory's) to the equinox of date.
  const double t0 = (jdTt - 2433282.423) / 36525;
  const double psi = argumente.psi + 1.3966626 * t0 + 0.0003088 * t0 * t0;
  const double t = (jdTt - 2451545.0) / 36525;
  // Jupiter's orbit on the ecliptic of date (Meeus 31) and its equator on its orbit.
  const double omega = (100.464441 + t * (1.0209550 + t * (0.00040117 + t * 0.000000569))) * kGrad;
  const double inkl = (1.303270 + t * (-0.0054966 + t * (0.00000465 - t * 0.000000004))) * kGrad;
  const double aequator = (3.120262 + 0.0006 * (jdTt - 2415020.5) / 36525) * kGrad;
  const Drehung d{aequator, psi * kGrad - omega, inkl, omega, Laenge(zuJupiter), Breite(zuJupiter)};

  // A fictitious satellite at Jupiter's pole gives the tilt of the equator on the sky.
  const Vektor pol = d(0, 0, 1);
  const double neigung = std::atan2(pol.x, pol.z);

  const double laenge = (b.L - argumente.psi) * kGrad;  // the precession cancels here
  const Vektor v = d(b.R * std::cos(laenge) * std::cos(b.B), b.R * std::sin(laenge) * std::cos(b.B),
                     b.R * std::sin(b.B));
  Satellitenort s;
  s.X = v.x * std::cos(neigung) - v.z * std::sin(neigung);
  s.Y = v.x * std::sin(neigung) + v.z * std::cos(neigung);
  s.Z = v.y;
  // The far satellite is seen where it was a little earlier; and perspective.
  s.X += std::fabs(s.Z) / kLichtzeitKonstante.at(k) * std::sqrt(1 - (s.X / b.R) * (s.X / b.R));
  const double w = delta / (delta + s.Z / kJupiterradienProAe);
  s.X *= w;
  s.Y *= w;
  return s;
}

}  // namespace velmora::ephem
