#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include "platform/physics/BulletMemory.h"

using namespace vantage;

namespace {
bool IsAligned(const void* p, std::uintptr_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}
}  // namespace

// Bullet's own allocation calls reach the recycler: a block freed and asked for again at the same size is the
// same block, with no trip to the heap; every size class, and sizes past the largest, keep their alignment.
TEST(BulletMemory, RecyclesBulletBlocksAtEverySizeAndAlignment) {
    void* first = btAlignedAlloc(72, 16);
    ASSERT_NE(first, nullptr);
    btAlignedFree(first);
    const std::uint64_t heapBefore = BulletMemory::HeapAllocations();
    void* again = btAlignedAlloc(72, 16);
    EXPECT_EQ(again, first);
    EXPECT_EQ(BulletMemory::HeapAllocations(), heapBefore);
    btAlignedFree(again);

    std::vector<void*> blocks;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17},
                                   std::size_t{1024}, std::size_t{1025}, std::size_t{70000},
                                   std::size_t{1} << 20, (std::size_t{1} << 20) + 1, std::size_t{3} << 20}) {
        for (const int alignment : {1, 16, 64}) {
            void* block = BulletMemory::Allocate(size, alignment);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(IsAligned(block, static_cast<std::uintptr_t>(std::max(alignment, 16))))
                << size << " bytes at " << alignment;
            std::memset(block, 0xab, size);
            blocks.push_back(block);
        }
    }
    for (void* block : blocks) {
        BulletMemory::Free(block);
    }
    BulletMemory::Free(nullptr);
}
