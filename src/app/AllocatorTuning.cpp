#include "app/AllocatorTuning.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepLargeBlocksInTheHeap() {
#if defined(__GLIBC__)
    // Blocks below 32 MiB come from the heap, and up to 256 MiB of free heap stays mapped: more
    // than a frame's buffers at any colony size, far less than the machine has.
    constexpr int heapBlocksUpTo = 32 * 1024 * 1024;
    constexpr int keptFreeBytes = 256 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, heapBlocksUpTo);
    mallopt(M_TRIM_THRESHOLD, keptFreeBytes);
#endif
}
