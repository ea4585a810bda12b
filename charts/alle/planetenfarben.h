// The colours of the overview "Alle Planeten": one per planet of kUebersichtPlaneten, the same on
// every chart and in the legend, chosen to stand apart from each other, from the blue twilight
// curves and from the Moon's yellow shade; and the light shade of a line in twilight.
#pragma once

#include <array>
#include <cstddef>

#include "charts/bitmap.h"
#include "sky/objekte.h"

namespace velmora::alle {

inline constexpr std::array<Farbe, kAnzahlUebersicht> kPlanetenfarben = {{
    Rgb(0, 150, 150),  // Merkur: teal
    Rgb(220, 0, 170),  // Venus: magenta
    Rgb(220, 0, 0),    // Mars: red
    Rgb(160, 80, 0),   // Jupiter: brown
    Rgb(0, 128, 0),    // Saturn: green
    Rgb(0, 0, 170),    // Uranus: dark blue
    Rgb(120, 0, 200),  // Neptun: violet
}};

inline constexpr Farbe Planetenfarbe(int i) { return kPlanetenfarben[static_cast<std::size_t>(i)]; }

// `farbe` halfway to white: a planet's line where the sky is still bright.
inline constexpr Farbe Hell(Farbe farbe) {
  const auto mitte = [](Farbe f, int schiebe) {
    const int wert = static_cast<int>((f >> schiebe) & 0xFF);
    return (wert + 255) / 2;
  };
  return Rgb(mitte(farbe, 16), mitte(farbe, 8), mitte(farbe, 0));
}

}  // namespace velmora::alle
