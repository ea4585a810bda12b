/*
 * Lends out the base font for scale 1 and fills larger scales on demand.
 */
#include "charts/schriftgroessen.h"

#include <string>

namespace velmora {

Ergebnis<const Schrift*> Schriftgroessen::Fuer(int k) {
  if (k == 1) return &basis_;
  if (k < 1 || k > kGroessterMassstab)
    return Fehler{"Der Maßstab " + std::to_string(k) + " liegt nicht zwischen 1 und " +
                  std::to_string(kGroessterMassstab) + "."};
  // Scale 2 takes slot 0, since scale 1 needs none.
  std::optional<Schrift>& platz = groesser_[static_cast<std::size_t>(k - 2)];
  if (!platz) {
    auto geladen = Schrift::Laden(kDebianSchriftdatei, Schrift::kPixel * k);
    // The slot stays empty, so a later call tries again.
    if (!geladen) return geladen.Grund();
    platz.emplace(std::move(*geladen));
  }
  return &*platz;
}

}  // namespace velmora
