// The light shade of an overview line in twilight (its colour stands with its curve, charts/lage.h).
#pragma once

#include "charts/bitmap.h"

namespace velmora::alle {

// `farbe` halfway to white: a planet's line where the sky is still bright.
inline constexpr Farbe Hell(Farbe farbe) {
  const auto mitte = [](Farbe f, int schiebe) {
    const int wert = static_cast<int>((f >> schiebe) & 0xFF);
    return (wert + 255) / 2;
  };
  return Rgb(mitte(farbe, 16), mitte(farbe, 8), mitte(farbe, 0));
}

}  // namespace velmora::alle
