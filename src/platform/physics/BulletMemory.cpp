/*
 * Serves Bullet's allocations from free lists, one per size class, that are filled by malloc. A
 * request is rounded up to its class, or goes straight to malloc when it is too large or too
 * strictly aligned; the header before the payload records which, so a free needs only the pointer.
 * One mutex guards the lists, while the heap count is atomic and read without it. In
 * AddressSanitizer builds the payloads of listed blocks are poisoned, so touching one after its
 * free is reported.
 */
#include "platform/physics/BulletMemory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VANTAGE_BULLET_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VANTAGE_BULLET_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VANTAGE_BULLET_POISON(p, n) ((void)(p), (void)(n))
#define VANTAGE_BULLET_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace vantage {

namespace {

// Every block starts with this, so that a free knows its class; the payload follows, 16-byte aligned.
struct alignas(16) BulletBlockHeader {
    std::uint32_t kind;
    // In a direct block this holds the address malloc returned, which is what std::free must be
    // given.
    BulletBlockHeader* next;  // in its class's free list
};
static_assert(sizeof(BulletBlockHeader) == 16);

constexpr std::size_t kBulletBlockAlign = 16;
constexpr std::size_t kBulletSmallStep = 16;
constexpr std::uint32_t kBulletSmallClasses = 64;  // payloads of 16 to 1,024 bytes
constexpr std::uint32_t kBulletFirstPower = 11;    // then 2 KiB ...
constexpr std::uint32_t kBulletLastPower = 20;     // ... to 1 MiB
// 64 small classes and 10 powers of two: indices 0 to 63, then 64 to 73.
constexpr std::uint32_t kBulletClasses = kBulletSmallClasses + (kBulletLastPower - kBulletFirstPower + 1);
constexpr std::uint32_t kBulletDirect = 0xffffffffu;  // straight from the heap, and back to it
constexpr std::size_t kBulletRunBytes = 16384;        // small blocks come from the heap in runs this big

class BulletBlockRecycler {
public:
    void* Allocate(std::size_t size, std::size_t alignment) {
        // ClassOf would wrap on 0 and return kBulletDirect, so an empty request counts as one
        // byte.
        const std::size_t wanted = size == 0 ? 1 : size;
        if (alignment > kBulletBlockAlign) {
            return Direct(wanted, alignment);
        }
        const std::uint32_t kind = ClassOf(wanted);
        if (kind == kBulletDirect) {
            return Direct(wanted, kBulletBlockAlign);
        }
        // Held through Fetch as well, which pushes onto the same list.
        std::lock_guard lock(mutex_);
        if (free_[kind] == nullptr && !Fetch(kind)) {
            throw std::bad_alloc();
        }
        BulletBlockHeader* block = free_[kind];
        free_[kind] = block->next;
        void* payload = block + 1;
        VANTAGE_BULLET_UNPOISON(payload, PayloadOf(kind));
        return payload;
    }

    void Free(void* payload) {
        if (payload == nullptr) {
            return;
        }
        BulletBlockHeader* block = static_cast<BulletBlockHeader*>(payload) - 1;
        if (block->kind == kBulletDirect) {
            std::free(block->next);
            return;
        }
        // Must come before the block is listed: after that another thread may take it and unpoison
        // it for its own use.
        VANTAGE_BULLET_POISON(payload, PayloadOf(block->kind));
        std::lock_guard lock(mutex_);
        block->next = free_[block->kind];
        free_[block->kind] = block;
    }

    std::uint64_t HeapAllocations() const { return heapAllocations_.load(std::memory_order_relaxed); }

private:
    // Sizes 1 to 16 give class 0, 17 gives 1 and 1,024 gives 63. Above that the size rounds up to
    // a power of two: 1,025 and 2,048 both have bit width 11 after the subtraction and give 64,
    // 2,049 gives 65, and 1 MiB gives 73.
    static std::uint32_t ClassOf(std::size_t size) {
        if (size <= kBulletSmallClasses * kBulletSmallStep) {
            return static_cast<std::uint32_t>((size + kBulletSmallStep - 1) / kBulletSmallStep - 1);
        }
        const auto power = static_cast<std::uint32_t>(std::bit_width(size - 1));
        return power <= kBulletLastPower ? kBulletSmallClasses + power - kBulletFirstPower : kBulletDirect;
    }

    static std::size_t PayloadOf(std::uint32_t kind) {
        return kind < kBulletSmallClasses
                   ? (kind + 1) * kBulletSmallStep
                   : std::size_t{1} << (kind - kBulletSmallClasses + kBulletFirstPower);
    }

    // A run of small blocks, or one larger one, onto the class's free list.
    bool Fetch(std::uint32_t kind) {
        // Both terms are multiples of 16, so every block in a run is as well aligned as the first.
        const std::size_t stride = sizeof(BulletBlockHeader) + PayloadOf(kind);
        // The 16-byte class has a stride of 32 and gets 512 blocks a run; the 1,024-byte class has
        // a stride of 1,040 and gets 15.
        const std::size_t count =
            kind < kBulletSmallClasses ? std::max<std::size_t>(8, kBulletRunBytes / stride) : 1;
        auto* run = static_cast<unsigned char*>(std::malloc(stride * count));
        if (run == nullptr) {
            return false;
        }
        heapAllocations_.fetch_add(1, std::memory_order_relaxed);
        for (std::size_t i = 0; i < count; ++i) {
            auto* block = reinterpret_cast<BulletBlockHeader*>(run + i * stride);
            block->kind = kind;
            block->next = free_[kind];
            free_[kind] = block;
            // The header stays readable, since the list and Free use it while the payload is off
            // limits.
            VANTAGE_BULLET_POISON(block + 1, PayloadOf(kind));
        }
        return true;
    }

    void* Direct(std::size_t size, std::size_t alignment) {
        // Room for the header and for moving the payload up to its alignment.
        void* base = std::malloc(size + alignment + sizeof(BulletBlockHeader));
        if (base == nullptr) {
            throw std::bad_alloc();
        }
        heapAllocations_.fetch_add(1, std::memory_order_relaxed);
        const auto start = reinterpret_cast<std::uintptr_t>(base) + sizeof(BulletBlockHeader);
        // With base 0x1010 and alignment 64, start is 0x1020, the payload goes to 0x1040 and its
        // header to 0x1030.
        const std::uintptr_t aligned = (start + alignment - 1) / alignment * alignment;
        auto* block = reinterpret_cast<BulletBlockHeader*>(aligned) - 1;
        block->kind = kBulletDirect;
        block->next = static_cast<BulletBlockHeader*>(base);
        return reinterpret_cast<void*>(aligned);
    }

    std::mutex mutex_;
    std::array<BulletBlockHeader*, kBulletClasses> free_{};
    std::atomic<std::uint64_t> heapAllocations_{0};
};

// Never destroyed: Bullet objects in statics may be freed after every other static is gone.
BulletBlockRecycler& BulletRecycler() {
    // Built on the first call, so an allocation during static initialization finds it ready.
    static auto* recycler = new BulletBlockRecycler();
    return *recycler;
}

void* AllocateForBullet(std::size_t size, int alignment) {
    return BulletMemory::Allocate(size, alignment);
}

void FreeForBullet(void* block) {
    BulletMemory::Free(block);
}

// Before any other static of the program, so that no block Bullet holds came from another allocator.
struct BulletMemoryInstaller {
    BulletMemoryInstaller() { btAlignedAllocSetCustomAligned(AllocateForBullet, FreeForBullet); }
};
// Lower priorities run first and those up to 100 are reserved, so 101 is the earliest a program
// may ask for. A block from another allocator would have no header for Free to read.
BulletMemoryInstaller bulletMemoryInstaller __attribute__((init_priority(101)));

}  // namespace

std::uint64_t BulletMemory::HeapAllocations() {
    return BulletRecycler().HeapAllocations();
}

void* BulletMemory::Allocate(std::size_t size, int alignment) {
    // A negative alignment would become a huge std::size_t, so anything below 1 counts as 1.
    return BulletRecycler().Allocate(size, static_cast<std::size_t>(alignment > 0 ? alignment : 1));
}

void BulletMemory::Free(void* block) {
    BulletRecycler().Free(block);
}

}  // namespace vantage
