/*
 * Checks the bounds, rough evenness and repeatability of RandomSource, using fixed seeds so that
 * every run draws the same numbers.
 */
#include <gtest/gtest.h>

#include "platform/time/Random.h"

using namespace vantage;

TEST(Random, IntRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    RandomSource random(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int draw = random.Range(0, 3);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 3);
        ++seen[static_cast<std::size_t>(draw)];
    }
    for (int count : seen) {
        // 3000 draws over three values average 1000 each; 850 leaves room for ordinary scatter.
        EXPECT_GT(count, 850);
    }
    // An empty int range yields its bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.Range(0.9f, 1.2f);
        ASSERT_GE(f, 0.9f);
        ASSERT_LE(f, 1.2f);
    }
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Next(), b.Next()) << "a seed gives the same sequence";
    }
}
