/*
 * Hands out bitmap memory by one of two allocators, chosen from the byte count alone: from 1 MiB
 * up aligned_alloc, below that operator new.
 */
#include "platform/pixelspeicher.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace velmora {

namespace {
constexpr std::size_t kBlock = std::size_t{2} << 20;

bool Gross(std::size_t bytes) { return bytes >= kBlock / 2; }
// Rounds up to whole blocks, so 1.7 MB becomes 2 MiB; huge pages need that alignment and length.
std::size_t Bloecke(std::size_t bytes) { return (bytes + kBlock - 1) / kBlock * kBlock; }
}  // namespace

void* PixelspeicherHolen(std::size_t bytes) {
  if (!Gross(bytes)) return ::operator new(bytes);
  const std::size_t ganz = Bloecke(bytes);
  void* p = std::aligned_alloc(kBlock, ganz);
  if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(p, ganz, MADV_HUGEPAGE);  // only a hint: without huge pages all works as before
#endif
  return p;
}

void PixelspeicherFreigeben(void* block, std::size_t bytes) noexcept {
  // The same size must come back, since it selects the matching release function.
  if (Gross(bytes))
    std::free(block);
  else
    ::operator delete(block);
}

}  // namespace velmora
