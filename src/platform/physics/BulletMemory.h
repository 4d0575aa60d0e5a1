// Bullet's memory: every allocation Bullet makes goes through this recycler, installed as Bullet's
// allocator before any Bullet object exists, so that bodies entering and leaving the world in play (a
// broadphase proxy and its tree nodes each time) reuse blocks instead of reaching the heap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantage {

// Blocks are kept by size class (16-byte steps to 1 KiB, then powers of two to 1 MiB) and given back to
// their class when Bullet frees them, never to the heap; larger blocks come from and go to the heap. One
// recycler for the process, safe across threads.
class BulletMemory {
public:
    // Blocks of Bullet's that had to come from the heap: the small classes fetch theirs in runs.
    static std::uint64_t HeapAllocations();

    static void* Allocate(std::size_t size, int alignment);
    static void Free(void* block);
};

}  // namespace vantage
