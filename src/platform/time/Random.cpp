/*
 * One generator with 128 bits of state, and static functions that forward to the current engine's
 * instance. Integer and float draws all advance the state through Next, so the same seed repeats a
 * sequence only if the same draws are made in the same order.
 */
#include "platform/time/Random.h"

#include "platform/core/Engine.h"

namespace vantage {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed by reference, so the second call yields a different word.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xorshift128+: small, fast and identical wherever it is compiled.
std::uint32_t RandomSource::Next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, since the distance between two ints can exceed an int. For a
    // span of 10 the limit is 4294967290, and the six draws from there up are repeated.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, and dividing by the largest such number lets the top draw give
    // exactly 1.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(Next() >> 8) / static_cast<float>(kSteps);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    return Engine::Current().GetRandom().Range(min, max);
}
float Random::Range(float min, float max) {
    return Engine::Current().GetRandom().Range(min, max);
}
float Random::Value() {
    return Engine::Current().GetRandom().Value();
}
void Random::Seed(std::uint64_t seed) {
    Engine::Current().GetRandom().Seed(seed);
}

}  // namespace vantage
