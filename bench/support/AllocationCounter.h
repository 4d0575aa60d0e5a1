// Counts heap allocations made by this process, for benchmarks that must show none per frame.
#pragma once

#include <cstdint>

namespace vantage::bench {

std::uint64_t AllocationCount();

}  // namespace vantage::bench
