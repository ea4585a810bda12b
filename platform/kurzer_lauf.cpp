#include "platform/kurzer_lauf.h"

#include <malloc.h>

namespace velmora {

// glibc takes every block above 128 KiB from the kernel by mmap and returns it by munmap; the
// year files, the PNG encoder's symbols and the finished files are such blocks, one after the
// other, and each fresh page is a page fault (on the virtual machines we measured, about 12 µs
// each). From the heap, without trimming, a block given back is taken again with its pages in
// place. The limits are far above what one run takes.
void SpeicherBehalten() {
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

}  // namespace velmora
