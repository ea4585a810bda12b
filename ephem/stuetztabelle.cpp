/*
 * Interpolates with the degree-7 polynomial through the eight nodes around a moment. Knotenzeiten
 * lays out the sampling times with a margin at both ends, and Wert relies on that layout to find
 * its nodes.
 */
#include "ephem/stuetztabelle.h"

#include <array>
#include <cmath>

#include "platform/vertrag.h"

namespace velmora::ephem {

namespace {
// Denominators of the Lagrange basis on the nodes 0..7: the product of (j − k) over k ≠ j.
constexpr std::array<double, 8> Nenner() {
  // For example, d[0] = −5040 and d[3] = 144.
  std::array<double, 8> d{};
  for (int j = 0; j < 8; ++j) {
    double p = 1;
    for (int k = 0; k < 8; ++k)
      if (k != j) p *= j - k;
    d[static_cast<std::size_t>(j)] = p;
  }
  return d;
}
constexpr std::array<double, 8> kNenner = Nenner();
}  // namespace

Vektor Stuetztabelle::Wert(double t) const {
  const double u = (t - anfang_) / schritt_;
  // With u = 10.4, i0 is 7 and x is 3.4: four nodes on either side.
  const int i0 = static_cast<int>(std::floor(u)) - (kRand - 1);  // first of the eight nodes
  if (i0 < 0 || i0 + kPunkte > static_cast<int>(knoten_.size()))
    Vertragsbruch("Stuetztabelle: Zeitpunkt außerhalb der Tabelle");
  const double x = u - i0;  // position within the nodes 0..7, between 3 and 4
  std::array<double, kPunkte> differenz{};
  for (int k = 0; k < kPunkte; ++k) differenz[static_cast<std::size_t>(k)] = x - k;
  Vektor summe;
  for (int j = 0; j < kPunkte; ++j) {
    double gewicht = 1 / kNenner[static_cast<std::size_t>(j)];
    // Multiplying the seven other differences, instead of dividing a full product, avoids 0/0 when
    // t is a node.
    for (int k = 0; k < kPunkte; ++k)
      if (k != j) gewicht *= differenz[static_cast<std::size_t>(k)];
    summe = summe + knoten_[static_cast<std::size_t>(i0 + j)] * gewicht;
  }
  return summe;
}

std::vector<double> Stuetztabelle::Knotenzeiten(double von, double bis, double schritt) {
  // Must equal the constructor's anfang_, from which Wert computes indices.
  const double anfang = von - kRand * schritt;
  // Ten steps give 20 nodes; at bis Wert needs 19, leaving one spare against rounding.
  const int n = static_cast<int>((bis - von) / schritt) + 2 * kRand + 2;
  std::vector<double> zeiten;
  zeiten.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) zeiten.push_back(anfang + i * schritt);
  return zeiten;
}

}  // namespace velmora::ephem
