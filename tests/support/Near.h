// Vector checks that report each component that is off.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

namespace vantage::test {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same, naming what is compared in each failure.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                       const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace vantage::test
