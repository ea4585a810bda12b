// Diagramme: the six chart surfaces (each BildBreite × BildHoehe) with their canvases. A canvas
// keeps its pen, brush and font colour from one layer to the next, so the canvases live as long
// as the surfaces.
#pragma once

#include <array>

#include "charts/bitmap.h"
#include "charts/canvas.h"
#include "sky/achse.h"

namespace velmora {

class Schrift;

enum class Chart : int { Sichtbar = 0, Leucht, Size, Elong, Fract, Entf };
inline constexpr int kAnzahlCharts = 6;

inline constexpr const char* kStatusLoeschen = "Alte Diagramme werden gelöscht";

class Diagramme {
 public:
  // All six surfaces white.
  explicit Diagramme(const Schrift& schrift);
  Diagramme(const Diagramme&) = delete;
  Diagramme& operator=(const Diagramme&) = delete;

  const Bitmap& Bild(Chart c) const { return bilder_[Index(c)]; }
  Canvas& Leinwand(Chart c) { return leinwaende_[Index(c)]; }

  // Fills all six charts white; the brush stays white and solid.
  void DiagrammeLoeschen();
  // The same for the visibility chart alone.
  void SichtbarChartLoeschen();

 private:
  static std::size_t Index(Chart c) { return static_cast<std::size_t>(c); }
  void Loeschen(Chart c);

  std::array<Bitmap, kAnzahlCharts> bilder_;
  std::array<Canvas, kAnzahlCharts> leinwaende_;
};

}  // namespace velmora
