// Stuetztabelle: a vector-valued function of time sampled once at evenly spaced nodes and then
// read anywhere in between by 8-point Lagrange interpolation. The theories behind it (VSOP87,
// ELP 2000-82B) are far too slow to be asked thousands of times a day; on a one-day grid the
// interpolation error of a planet stays below 0.01", on a quarter-day grid that of the Moon too.
#pragma once

#include <vector>

#include "ephem/halt.h"
#include "ephem/vektor.h"

namespace velmora::ephem {

class Stuetztabelle {
 public:
  Stuetztabelle() = default;  // empty: valid nowhere

  // Samples f(t) so that Wert(t) is valid for every t in [von, bis]. A set `halt` stops the
  // sampling; the table is then valid nowhere near its end and only fit to be thrown away.
  template <class F>
  Stuetztabelle(double von, double bis, double schritt, F f, const Halt* halt = nullptr)
      : anfang_(von - kRand * schritt), schritt_(schritt) {
    const std::vector<double> zeiten = Knotenzeiten(von, bis, schritt);
    knoten_.reserve(zeiten.size());
    for (std::size_t i = 0; i < zeiten.size() && !Gehalten(halt); ++i) knoten_.push_back(f(zeiten[i]));
  }

  // The moments, in order, at which a table over [von, bis] with this spacing samples.
  static std::vector<double> Knotenzeiten(double von, double bis, double schritt);

  // The interpolated value; only within the span given to the constructor (else a
  // Vertragsbruch: the generator asks for the days it sampled, never for a user's date).
  Vektor Wert(double t) const;
  // Whether it was never sampled (made empty, or for a body not asked for).
  bool Leer() const { return knoten_.empty(); }

 private:
  static constexpr int kPunkte = 8;
  static constexpr int kRand = kPunkte / 2;

  double anfang_ = 0;
  double schritt_ = 1;
  std::vector<Vektor> knoten_;
};

}  // namespace velmora::ephem
