// The engine's one random number generator: seedable, the same sequence on every platform.
#pragma once

#include <cstdint>

namespace vantage {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // min to max - 1; min when the range is empty.
    int Range(int min, int max);
    // min to max, both ends included.
    float Range(float min, float max);
    // 0 to 1, both included.
    float Value();

private:
    std::uint64_t state_[2];
};

// The current engine's generator, as game code uses it.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static void Seed(std::uint64_t seed);
};

}  // namespace vantage
