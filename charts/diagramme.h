// Diagramme: the seven chart surfaces (each BildBreite × BildHoehe, or k times that at scale k)
// with their canvases. A canvas keeps the labels it has drawn (Leinwand), so the canvases live as
// long as the surfaces.
#pragma once

#include <array>

#include "charts/bitmap.h"
#include "charts/diagramm.h"
#include "charts/leinwand.h"
#include "charts/diagrammgeometrie.h"

namespace velmora {

class Schrift;

inline constexpr const char* kStatusLoeschen = "Alte Diagramme werden gelöscht";

class Diagramme {
 public:
  // All seven surfaces white.
  explicit Diagramme(const Schrift& schrift) : Diagramme(schrift, schrift, 1) {}
  // The same at scale `massstab` (1 to 4): surfaces of massstab times the size, whose canvases
  // draw the labels in `glyphen` (the font at massstab · 11 pixels) placed by `masse`.
  Diagramme(const Schrift& masse, const Schrift& glyphen, int massstab);
  Diagramme(const Diagramme&) = delete;
  Diagramme& operator=(const Diagramme&) = delete;

  const Bitmap& Bild(Diagramm c) const { return bilder_[Index(c)]; }
  Leinwand& LeinwandVon(Diagramm c) { return leinwaende_[Index(c)]; }

  // Fills chart `c` white.
  void Loeschen(Diagramm c);

 private:
  static std::size_t Index(Diagramm c) { return static_cast<std::size_t>(c); }

  std::array<Bitmap, kAnzahlDiagramme> bilder_;
  std::array<Leinwand, kAnzahlDiagramme> leinwaende_;
};

}  // namespace velmora
