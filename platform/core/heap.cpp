#include "platform/core/heap.h"

#include <malloc.h>

namespace Zendra::Vantorra::Platform {

namespace {

/// Pictures, bundles and downloads come and go in pieces of a megabyte or more.
constexpr int LargePiece = 256 << 10;

}  // namespace

void TuneHeap() {
  // Each thread that allocates would otherwise get a heap of its own, up to eight for each core, and what it frees
  // stays in its heap for good. Two serve the main thread, the workers and the graphics driver's threads with little
  // waiting.
  mallopt(M_ARENA_MAX, 2);
  // Mapped by itself, a large piece goes back to the system when it is freed, instead of leaving a hole in a heap.
  // Setting it also stops the allocator from raising the threshold each time such a piece is freed.
  mallopt(M_MMAP_THRESHOLD, LargePiece);
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace Zendra::Vantorra::Platform
