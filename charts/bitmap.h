// Bitmap: a rectangle of 32-bit pixels 0xFFRRGGBB, row by row from the top; the surface of one
// chart. The layout is that of QImage::Format_RGB32, so a window can show it without copying.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/grosse_seiten.h"

namespace velmora {

using Farbe = std::uint32_t;  // 0xFFRRGGBB

constexpr Farbe Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Farbe>(r & 0xFF) << 16) | (static_cast<Farbe>(g & 0xFF) << 8) |
         static_cast<Farbe>(b & 0xFF);
}
inline constexpr Farbe kWeiss = Rgb(255, 255, 255);
inline constexpr Farbe kSchwarz = Rgb(0, 0, 0);

class Bitmap {
 public:
  Bitmap(int breite, int hoehe, Farbe farbe = kWeiss)
      : breite_(breite), hoehe_(hoehe),
        pixel_(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), farbe) {}

  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }
  // Unchecked access; callers clip first.
  Farbe Pixel(int x, int y) const { return pixel_[Index(x, y)]; }
  Farbe& Pixel(int x, int y) { return pixel_[Index(x, y)]; }
  const Farbe* Daten() const { return pixel_.data(); }
  Farbe* Daten() { return pixel_.data(); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) + static_cast<std::size_t>(x);
  }
  int breite_;
  int hoehe_;
  std::vector<Farbe, GrosseSeiten<Farbe>> pixel_;
};

}  // namespace velmora
