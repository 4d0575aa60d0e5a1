/*
 * Checks transforms against placements worked out by hand: how a parent's position, rotation and
 * scale reach its children, what changing a parent keeps, and where the angle and step helpers
 * clamp. Apart from the first test, which needs only Mathf, each test opens its own SceneHarness,
 * creates objects in its active scene, changes them and reads the result back. The expected
 * numbers rest on one convention: a turn of 90 degrees about y takes +z to +x and +x to -z.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "support/Near.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    const glm::vec3 cases[] = {{0, 90, 0}, {10, 200, 30}, {350, 45, 0}, {0, 359.5f, 0}, {80, 0, 10}};
    for (const glm::vec3& e : cases) {
        ExpectNear(Mathf::EulerAngles(Mathf::Euler(e)), e, 2e-3f);
    }
    // Angles read back from 0 up to 360, so a yaw of -90 returns as -90 + 360 = 270. Code
    // comparing angles must not expect the sign it put in.
    ExpectNear(Mathf::EulerAngles(Mathf::Euler(0, -90, 0)), {0, 270, 0}, 2e-3f);
    ExpectNear(Mathf::Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Mathf::Euler(-90, 0, 0) * glm::vec3(0, 0, 1), {0, 1, 0});  // negative pitch looks up
}

TEST(Transform, ParentingKeepsOrDropsTheWorldPlacement) {
    SceneHarness h;
    GameObject& carrier = h.ActiveScene().CreateObject("Carrier");
    carrier.GetTransform().SetPosition({10, 0, 0});
    carrier.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& rider = h.ActiveScene().CreateObject("Rider");
    rider.GetTransform().SetPosition({10, 0, 5});

    rider.GetTransform().SetParent(&carrier.GetTransform(), true);
    ExpectNear(rider.GetTransform().Position(), {10, 0, 5});
    // The rider is 5 along world z from the carrier. The carrier's yaw of 90 takes local -x to
    // world +z, so that same offset is (-5, 0, 0) in its space.
    ExpectNear(rider.GetTransform().LocalPosition(), {-5, 0, 0});

    // Called with one argument, SetParent keeps the world placement: the local position becomes
    // (10, 0, 5) again. The next call passes false, so these numbers stay as they are and now
    // count from the carrier.
    rider.GetTransform().SetParent(nullptr);
    rider.GetTransform().SetParent(&carrier.GetTransform(), false);
    ExpectNear(rider.GetTransform().LocalPosition(), {10, 0, 5});

    rider.GetTransform().SetLocalPosition({0, 0, 0});
    carrier.GetTransform().SetPosition({20, 1, 0});
    ExpectNear(rider.GetTransform().Position(), {20, 1, 0});  // a child moves with its parent
    // Parenting the carrier to its own child would close a loop, which a walk up the parents could
    // never leave.
    EXPECT_THROW(carrier.GetTransform().SetParent(&rider.GetTransform()), SceneFault);
}

TEST(Transform, LookAtRotateAroundAndMoveToward) {
    SceneHarness h;
    Transform& t = h.ActiveScene().CreateObject("T").GetTransform();
    t.LookAt({5, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    EXPECT_NEAR(t.EulerAngles().y, 90.0f, 1e-3f);

    t.SetPosition({1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // The yaw of 90 takes the offset from the pivot, (1, 0, 0), to (0, 0, -1).
    ExpectNear(t.Position(), {0, 0, -1});

    // The way is 5 long, so a step of 1 covers a fifth of it: (3/5, 4/5, 0). Steps of 5 and 50
    // both end on the target.
    ExpectNear(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1.0f), {0.6f, 0.8f, 0});
    ExpectNear(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 5.0f), {3, 4, 0});
    ExpectNear(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 50.0f), {3, 4, 0});  // never overshoots
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "the fraction is clamped";
}

TEST(Transform, KeptWorldPlacementFollowsEveryChangeAboveAndStampsTheMovedSubtree) {
    SceneHarness h;
    Scene& scene = h.ActiveScene();
    Transform& base = scene.CreateObject("Base").GetTransform();
    Transform& arm = scene.CreateObject("Arm", &base).GetTransform();
    Transform& hand = scene.CreateObject("Hand", &arm).GetTransform();
    Transform& other = scene.CreateObject("Other").GetTransform();
    arm.SetLocalPosition({0, 0, 2});
    hand.SetLocalPosition({1, 0, 0});
    other.SetPosition({0, 5, 0});

    // Each change is made after the hand's world placement was read (and kept).
    struct Case {
        const char* what;
        std::function<void()> change;
        glm::vec3 hand;
        bool baseMoves;
    };
    // The changes add up, so the order of the cases matters. After the turn the hand's offset from
    // the base is (2, 0, -1), which gives (12, 0, -1); doubling the scale makes it (4, 0, -2),
    // which gives (14, 0, -2).
    const Case cases[] = {
        {"base moved",
         [&] {
             base.SetLocalPosition({10, 0, 0});
         },
         {11, 0, 2},
         true},
        {"base turned",
         [&] {
             base.SetLocalEulerAngles({0, 90, 0});
         },
         {12, 0, -1},
         true},
        {"base scaled",
         [&] {
             base.SetLocalScale({2, 2, 2});
         },
         {14, 0, -2},
         true},
        {"arm turned in place",
         [&] {
             arm.Rotate({0, 1, 0}, 180.0f);
         },
         {14, 0, 2},
         false},
        {"arm under another parent", [&] { arm.SetParent(&other, false); }, {-1, 5, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This read comes before the change so that a kept placement exists to go stale; without
        // it the case would only test a first computation.
        const glm::vec3 before = hand.Position();
        const std::uint64_t handStamp = hand.MoveStamp();
        const std::uint64_t baseStamp = base.MoveStamp();
        c.change();
        ExpectNear(hand.Position(), c.hand);
        EXPECT_NE(hand.MoveStamp(), handStamp);
        EXPECT_NE(hand.Position(), before);
        // What is not below the change has not moved.
        EXPECT_EQ(base.MoveStamp() != baseStamp, c.baseMoves);
    }
    // The former parent no longer moves the hand; reading a placement moves nothing.
    const std::uint64_t still = hand.MoveStamp();
    base.SetLocalPosition({-3, 0, 0});
    ExpectNear(hand.Position(), {-1, 5, 2});
    EXPECT_EQ(hand.MoveStamp(), still);
}

TEST(Transform, LocalToWorldMatrixPlacesPointsAsTransformPointDoes) {
    test::SceneHarness harness;
    Scene& scene = harness.ActiveScene();
    Transform& root = scene.CreateObject("Carrier").GetTransform();
    root.SetLocalPosition({10.0f, 0.0f, 5.0f});
    root.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    root.SetLocalScale({2.0f, 1.0f, 0.5f});
    Transform& arm = scene.CreateObject("Arm", &root).GetTransform();
    arm.SetLocalPosition({1.0f, 2.0f, 3.0f});
    arm.SetLocalEulerAngles({30.0f, 0.0f, 45.0f});
    arm.SetLocalScale({1.0f, -3.0f, 1.0f});

    const glm::mat4 model = arm.LocalToWorldMatrix();
    for (const glm::vec3& local :
         {glm::vec3(0.0f), glm::vec3(0.5f, -0.5f, 0.5f), glm::vec3(-1.0f, 2.0f, 0.25f)}) {
        // The w of 1 lets the matrix's translation apply; with 0 the points would be turned and
        // scaled but not moved.
        ExpectNear(glm::vec3(model * glm::vec4(local, 1.0f)), arm.TransformPoint(local), 1e-4f, "vertex");
    }
    // The mirroring scale shows in the determinant, which turns the front face over.
    EXPECT_LT(glm::determinant(glm::mat3(model)), 0.0f);
}

}  // namespace
