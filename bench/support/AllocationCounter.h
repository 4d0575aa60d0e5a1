// Counts heap allocations made by this process, for benchmarks that must show none per frame: every
// `operator new` (aligned and nothrow too), every C allocation (malloc, calloc, realloc, the aligned ones)
// and Bullet's own allocator.
#pragma once

#include <cstdint>

namespace vantage::bench {

// All of them, Bullet's included.
std::uint64_t AllocationCount();
// Those made through Bullet's allocator, a part of the whole.
std::uint64_t BulletAllocationCount();

}  // namespace vantage::bench
