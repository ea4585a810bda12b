// GrosseSeiten: the allocator of a bitmap's pixels, over the platform's pixel memory (huge pages
// for chart-sized blocks, see platform/pixelspeicher.h).
#pragma once

#include <cstddef>

#include "platform/pixelspeicher.h"

namespace velmora {

template <class T>
struct GrosseSeiten {
  using value_type = T;

  GrosseSeiten() = default;
  template <class U>
  GrosseSeiten(const GrosseSeiten<U>&) {}

  T* allocate(std::size_t n) { return static_cast<T*>(PixelspeicherHolen(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { PixelspeicherFreigeben(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const GrosseSeiten<U>&) const { return true; }
};

}  // namespace velmora
