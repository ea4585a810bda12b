// GrosseSeiten: an allocator for pixel memory. A chart-sized block is taken in whole 2 MiB
// blocks that Linux may back with huge pages: a chart is 1.7 MB, and taking it in from the
// kernel 4 KiB page by page costs more than drawing all of it. Small blocks take ordinary memory.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace velmora {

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

}  // namespace velmora
