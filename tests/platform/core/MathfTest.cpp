/*
 * Checks the angle, clamp and rotation helpers against tables of worked cases, in degrees and in a
 * left-handed space with x right, y up and z forward. Rotations are mostly judged by where they
 * send a vector or by the angle between two of them, since different angles or quaternions can
 * describe the same turn. Tolerances allow for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"
#include "support/Near.h"

using namespace vantage;
using namespace vantage::test;

namespace {
TEST(Mathf, DeltaAngleIsTheShorterSignedTurn) {
    // Whole turns drop out and the result lies between -180 and 180: from 350 to 10 is -340, plus
    // 360 makes 20. An exact half turn comes out positive, as 0 to 540 shows.
    const struct {
        float from, to, delta;
    } cases[] = {
        {10, 30, 20},   {350, 10, 20},  {10, 350, -20},     {0, 180, 180}, {0, 540, 180},
        {-720, 90, 90}, {0, -190, 170}, {720.5f, 0, -0.5f}, {45, 45, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " to " << c.to;
    }
}

TEST(Mathf, ClampLowerFirstSettlesAnUpsideDownRangeAndKeepsNaN) {
    // The lower bound is tried first, which decides the result when the bounds are swapped. With
    // lower 10 and upper 0, the value 5 is below 10 and gives 10, while 20 passes the lower test,
    // exceeds 0 and gives 0.
    const struct {
        float value, lower, upper, clamped;
    } cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 10}, {20, 10, 0, 0}, {-5, 10, 0, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::ClampLowerFirst(c.value, c.lower, c.upper), c.clamped)
            << c.value << " in " << c.lower << ".." << c.upper;
    }
    // NaN compares false with both bounds and so must come through unchanged.
    EXPECT_TRUE(std::isnan(Mathf::ClampLowerFirst(std::nanf(""), 0, 10)));
}

TEST(Mathf, EulerAnglesReadBackWhatEulerMadeIn0To360) {
    // Negative angles come back with 360 added, so -30 reads as 330, and 370 wraps to 10. Pitches
    // in the table stay short of 90 degrees, where the three angles can be read back without
    // ambiguity.
    const struct {
        glm::vec3 in, out;
    } cases[] = {
        {{30, 45, 60}, {30, 45, 60}},          {{-30, -45, -60}, {330, 315, 300}}, {{0, 370, 0}, {0, 10, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}}, {{89, 180, 0}, {89, 180, 0}},       {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        ExpectNear(Mathf::EulerAngles(Mathf::Euler(c.in)), c.out, 1e-4f, "angles");
    }
    // Looking straight up or down the y and z turns share an axis: the same rotation comes back.
    for (const glm::vec3 gimbal : {glm::vec3(90, 30, 20), glm::vec3(-90, 200, 15)}) {
        const glm::quat q = Mathf::Euler(gimbal);
        // Compares the rotations and not the angles, because y and z may come back split
        // differently; the tolerance is wider than in the table above.
        EXPECT_NEAR(Mathf::Angle(Mathf::Euler(Mathf::EulerAngles(q)), q), 0.0f, 0.05f);
    }
}

TEST(Mathf, RotationsTurnVectorsTheLeftHandedWay) {
    // Each row turns one vector and states where it must land. For "z, then x, then y" the pitch
    // leaves (1,0,0) alone and the yaw takes it to (0,0,-1); with yaw before pitch it would end at
    // (0,1,0). "Look back keeps up" turns the up vector, since the forward one would not reveal a
    // roll. For opposite directions any perpendicular axis will do, so just the landing point is
    // checked.
    const struct {
        const char* what;
        glm::quat rotation;
        glm::vec3 in, out;
    } cases[] = {
        {"yaw 90 turns forward to the right", Mathf::Euler(0, 90, 0), {0, 0, 1}, {1, 0, 0}},
        {"pitch 90 looks down", Mathf::Euler(90, 0, 0), {0, 0, 1}, {0, -1, 0}},
        {"roll 90 turns right to up", Mathf::Euler(0, 0, 90), {1, 0, 0}, {0, 1, 0}},
        {"z, then x, then y", Mathf::Euler(90, 90, 0), {1, 0, 0}, {0, 0, -1}},
        {"an axis of any length", Mathf::AngleAxis(90, {0, 5, 0}), {0, 0, 1}, {1, 0, 0}},
        {"look right", Mathf::LookRotation({3, 0, 0}), {0, 0, 1}, {1, 0, 0}},
        {"look back keeps up", Mathf::LookRotation({0, 0, -1}), {0, 1, 0}, {0, 1, 0}},
        {"look straight up", Mathf::LookRotation({0, 2, 0}), {0, 0, 1}, {0, 1, 0}},
        {"look straight down", Mathf::LookRotation({0, -1, 0}), {0, 0, 1}, {0, -1, 0}},
        {"no direction is no turn", Mathf::LookRotation({0, 0, 0}), {0, 0, 1}, {0, 0, 1}},
        {"from-to turns one direction onto another",
         Mathf::FromToRotation({0, 0, 2}, {1, 0, 0}),
         {0, 0, 1},
         {1, 0, 0}},
        {"from-to one direction is no turn",
         Mathf::FromToRotation({0, 1, 0}, {0, 3, 0}),
         {1, 0, 0},
         {1, 0, 0}},
        {"from-to the opposite way", Mathf::FromToRotation({1, 0, 0}, {-1, 0, 0}), {1, 0, 0}, {-1, 0, 0}},
        {"from-to the opposite way off the axes",
         Mathf::FromToRotation({0.6f, 0.8f, 0}, {-0.6f, -0.8f, 0}),
         {0.6f, 0.8f, 0},
         {-0.6f, -0.8f, 0}},
    };
    for (const auto& c : cases) {
        ExpectNear(c.rotation * c.in, c.out, 1e-4f, c.what);
    }
}

TEST(Mathf, AngleIsTheSmallestBetweenRotationsOrDirections) {
    // Length does not matter: (1,1,0) against (3,0,0) is 45 degrees. A zero vector has no
    // direction and must give 0, not NaN.
    const struct {
        glm::vec3 from, to;
        float degrees;
    } directions[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},
        {{0, 0, 1}, {0, 0, -2}, 180},
        {{1, 1, 0}, {3, 0, 0}, 45},
        {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const auto& c : directions) {
        EXPECT_NEAR(Mathf::Angle(c.from, c.to), c.degrees, 1e-3f);
    }
    // The smaller way round counts, so a yaw of 270 is 90 away from none. A quaternion and its
    // negative are the same rotation, hence 0 in the last row.
    const struct {
        glm::quat a, b;
        float degrees;
    } rotations[] = {
        {Mathf::Euler(0, 0, 0), Mathf::Euler(0, 90, 0), 90},
        {Mathf::Euler(0, 0, 0), Mathf::Euler(0, 270, 0), 90},
        {Mathf::Euler(0, 10, 0), Mathf::Euler(0, -10, 0), 20},
        {Mathf::Euler(30, 0, 0), -Mathf::Euler(30, 0, 0), 0},
    };
    for (const auto& c : rotations) {
        EXPECT_NEAR(Mathf::Angle(c.a, c.b), c.degrees, 1e-2f);
    }
}

}  // namespace
