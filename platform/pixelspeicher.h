// Pixelspeicher: memory for chart bitmaps. A chart-sized block is taken in whole 2 MiB blocks
// that Linux may back with huge pages: a chart is 1.7 MB, and taking it in from the kernel
// 4 KiB page by page costs more than drawing all of it. Small blocks take ordinary memory.
#pragma once

#include <cstddef>

namespace velmora {

// `bytes` of memory aligned for any pixel type; throws std::bad_alloc when there is none.
void* PixelspeicherHolen(std::size_t bytes);

// Returns a block of PixelspeicherHolen, with the size it was taken with.
void PixelspeicherFreigeben(void* block, std::size_t bytes) noexcept;

}  // namespace velmora
