// Horizontprofil: the site's own horizon (buildings, trees, hills) as the altitude of its edge
// over the azimuth, from points joined linearly in azimuth and wrapping at 360°; the way
// planetarium programs' polygonal horizons give it.
#pragma once

#include <array>
#include <vector>

namespace velmora {

struct Horizontpunkt {
  double Azimut = 0;  // degrees from north through east, 0..360
  double Hoehe = 0;   // degrees of apparent altitude, −5..90
};

class Horizontprofil {
 public:
  Horizontprofil() = default;  // none: nothing stands above the mathematical horizon
  // At least one point, in any order; equal azimuths make a vertical edge, taken in the order given.
  explicit Horizontprofil(std::vector<Horizontpunkt> punkte);

  bool Leer() const { return punkte_.empty(); }
  const std::vector<Horizontpunkt>& Punkte() const { return punkte_; }
  // The edge's altitude at `azimut` (degrees, any value; taken modulo 360); −90 for none.
  double HoeheBei(double azimut) const;

  bool operator==(const Horizontprofil& b) const;

 private:
  std::vector<Horizontpunkt> punkte_;  // by azimuth, 0 ≤ Azimut < 360
  // For each whole degree, the first point at or after it: the search starts there.
  std::array<int, 361> ab_{};
};

}  // namespace velmora
