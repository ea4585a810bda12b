// The six chart surfaces, each BildBreite × BildHoehe, and their clearing.
#pragma once

#include <array>

#include "charts/bitmap.h"
#include "sky/achse.h"

namespace velmora {

enum class Chart : int { Sichtbar = 0, Leucht, Size, Elong, Fract, Entf };

struct Diagramme {
  std::array<Bitmap, 6> Bilder{Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe),
                               Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe),
                               Bitmap(BildBreite, BildHoehe), Bitmap(BildBreite, BildHoehe)};
  Bitmap& operator[](Chart c) { return Bilder[static_cast<std::size_t>(c)]; }
  const Bitmap& operator[](Chart c) const { return Bilder[static_cast<std::size_t>(c)]; }
};

inline constexpr const char* kStatusLoeschen = "Alte Diagramme werden gelöscht";

}  // namespace velmora
