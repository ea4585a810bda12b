// Three-vectors and rotation matrices for the coordinate frames of the ephemeris: positions in
// astronomical units, angles in radians.
#pragma once

#include <array>
#include <cmath>

namespace velmora::ephem {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGrad = kPi / 180.0;             // radians per degree
inline constexpr double kBogensekunde = kGrad / 3600.0;  // radians per arcsecond

struct Vektor {
  double x = 0, y = 0, z = 0;

  Vektor operator+(const Vektor& b) const { return {x + b.x, y + b.y, z + b.z}; }
  Vektor operator-(const Vektor& b) const { return {x - b.x, y - b.y, z - b.z}; }
  Vektor operator*(double s) const { return {x * s, y * s, z * s}; }
  double Betrag() const { return std::sqrt(x * x + y * y + z * z); }
};

inline double Skalar(const Vektor& a, const Vektor& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vektor Kreuz(const Vektor& a, const Vektor& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Angle between two directions, 0..π, stable also for nearly parallel vectors.
inline double Winkel(const Vektor& a, const Vektor& b) {
  return std::atan2(Kreuz(a, b).Betrag(), Skalar(a, b));
}

// Unit vector from longitude (right ascension) and latitude (declination).
inline Vektor Richtung(double laenge, double breite) {
  return {std::cos(breite) * std::cos(laenge), std::cos(breite) * std::sin(laenge),
          std::sin(breite)};
}
// Longitude 0..2π and latitude −π/2..π/2 of a vector.
inline double Laenge(const Vektor& v) {
  const double l = std::atan2(v.y, v.x);
  return l < 0 ? l + 2 * kPi : l;
}
inline double Breite(const Vektor& v) { return std::atan2(v.z, std::hypot(v.x, v.y)); }

// Row-major 3 × 3 matrix; applied to column vectors.
struct Matrix {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

  Vektor operator*(const Vektor& v) const {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
  }
  Matrix operator*(const Matrix& b) const {
    Matrix c;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        c.m[3 * i + j] = m[3 * i] * b.m[j] + m[3 * i + 1] * b.m[3 + j] + m[3 * i + 2] * b.m[6 + j];
    return c;
  }
};

// Rotations of the frame (not of the vector) by angle a about the x and z axes.
inline Matrix DrehungX(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return {{1, 0, 0, 0, c, s, 0, -s, c}};
}
inline Matrix DrehungZ(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return {{c, s, 0, -s, c, 0, 0, 0, 1}};
}
inline Matrix DrehungY(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return {{c, 0, -s, 0, 1, 0, s, 0, c}};
}

}  // namespace velmora::ephem
