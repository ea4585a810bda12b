// Bitmap: a rectangle of 32-bit pixels 0xFFRRGGBB, row by row from the top; the surface of one
// chart. The layout is that of QImage::Format_RGB32, so a window can show it without copying.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace velmora {

using Farbe = std::uint32_t;  // 0xFFRRGGBB

constexpr Farbe Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Farbe>(r & 0xFF) << 16) | (static_cast<Farbe>(g & 0xFF) << 8) |
         static_cast<Farbe>(b & 0xFF);
}
inline constexpr Farbe kWeiss = Rgb(255, 255, 255);
inline constexpr Farbe kSchwarz = Rgb(0, 0, 0);

// Pixel memory for a chart-sized bitmap in whole 2 MiB blocks that Linux may back with huge
// pages: a chart is 1.7 MB, and taking it in from the kernel 4 KiB page by page costs more than
// drawing all of it. Small bitmaps take ordinary memory.
template <class T>
struct GrosseSeiten {
  using value_type = T;
  static constexpr std::size_t kBlock = std::size_t{2} << 20;

  GrosseSeiten() = default;
  template <class U>
  GrosseSeiten(const GrosseSeiten<U>&) {}

  T* allocate(std::size_t n) {
    if (!Gross(n)) return static_cast<T*>(::operator new(n * sizeof(T)));
    const std::size_t bytes = Bloecke(n);
    void* p = std::aligned_alloc(kBlock, bytes);
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, bytes, MADV_HUGEPAGE);  // only a hint: without huge pages all works as before
#endif
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (Gross(n))
      std::free(p);
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const GrosseSeiten<U>&) const { return true; }

 private:
  static bool Gross(std::size_t n) { return n * sizeof(T) >= kBlock / 2; }
  static std::size_t Bloecke(std::size_t n) { return (n * sizeof(T) + kBlock - 1) / kBlock * kBlock; }
};

class Bitmap {
 public:
  Bitmap(int breite, int hoehe, Farbe farbe = kWeiss)
      : breite_(breite), hoehe_(hoehe),
        pixel_(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), farbe) {}

  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }
  bool Innen(int x, int y) const { return x >= 0 && y >= 0 && x < breite_ && y < hoehe_; }
  // Unchecked access; callers clip first (Innen).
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
