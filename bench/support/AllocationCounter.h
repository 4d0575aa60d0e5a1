// Counts heap allocations made by this process, for benchmarks that must show none per frame: every
// `operator new` (aligned and nothrow too) and every C allocation (malloc, calloc, realloc, the aligned
// ones). Bullet's allocator is the engine's recycler (platform/physics/BulletMemory), whose trips to the heap
// are C allocations counted here.
#pragma once

#include <cstdint>

namespace vantage::bench {

// All of them, Bullet's included.
std::uint64_t AllocationCount();
// Those that Bullet's allocator made on the heap, a part of the whole.
std::uint64_t BulletAllocationCount();

}  // namespace vantage::bench
