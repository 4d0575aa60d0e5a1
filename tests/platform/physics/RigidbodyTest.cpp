/*
 * Drives rigidbodies through fixed steps of 0.02 s in a headless scene and compares their velocity
 * and position with values worked out by hand. Bodies and colliders come from the PhysicsScene
 * builders; a test then changes a body, steps, and reads the result from the transform, the body
 * or a raycast. Setters and impulses are often checked before a step, because they must show at
 * once, while forces and gravity need a step to act. The later tests cover how colliders join,
 * leave and outlive the body above them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

using namespace vantage;
using namespace vantage::test;

namespace {

class RigidbodyTest : public PhysicsScene {};

TEST_F(RigidbodyTest, FallsUnderGravityUnlessTurnedOff) {
    Rigidbody& falling = AddBody(Ball("Falling", {0, 10, 0}));
    Rigidbody& floating = AddBody(Ball("Floating", {5, 10, 0}), false, false);
    StepFixed(50);
    // Fifty steps of 0.02 s: v = 50 g dt, y drops by g dt^2 (1 + ... + 50).
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    // Each step moves the body by the velocity it has just gained, so the sum is 1 + ... + 50 =
    // 1275, not 0 + ... + 49 = 1225. The drop is about 5.0 units.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 10.0f);
    EXPECT_FLOAT_EQ(floating.Velocity().y, 0.0f);
}

// One push of 10 along x on a body of mass 2, with the x velocity expected after the given number
// of steps.
struct ForceCase {
    const char* name;
    ForceMode mode;
    int steps;
    float velocity;
};

TEST_F(RigidbodyTest, ForceActsOverAStepAndImpulseAtOnce) {
    // A force gives 10 / 2 * 0.02 = 0.1 once a step has run and nothing before it; an impulse
    // gives 10 / 2 = 5 with no step at all.
    for (const ForceCase& c : {ForceCase{"force, before the step", ForceMode::Force, 0, 0.0f},
                               ForceCase{"force, after the step", ForceMode::Force, 1, 10.0f / 2.0f * 0.02f},
                               ForceCase{"impulse", ForceMode::Impulse, 0, 10.0f / 2.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject& object = Ball("Crate", {0, 0, 0});
        Rigidbody& body = AddBody(object, false, false);
        body.SetMass(2.0f);
        body.AddForce({10, 0, 0}, c.mode);
        StepFixed(c.steps);
        EXPECT_NEAR(body.Velocity().x, c.velocity, 1e-5f);
        // The next case builds its crate at the same point, so this one has to be gone at once and
        // not at the end of a frame.
        harness.GetEngine().DestroyNow(object);
    }
}

struct ExplosionForceCase {
    glm::vec3 position;
    glm::vec3 velocity;
};

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLift) {
    // Strength 10, radius 5, lift 3, as an impulse on bodies of mass 1: at 3 units the push is 4, aimed
    // from 3 units below the blast.
    const float side = 4.0f / std::sqrt(2.0f);
    // The push falls off linearly: 10 * (1 - 3 / 5) = 4. With the origin lowered by 3, a body 3
    // units aside is pushed at 45 degrees, 4 / sqrt(2) = 2.83 each way. At the blast itself the
    // full 10 goes straight up, and at 6 units, past the radius, there is no push.
    for (const ExplosionForceCase& c :
         {ExplosionForceCase{{3, 0, 0}, {side, side, 0}}, ExplosionForceCase{{-3, 0, 0}, {-side, side, 0}},
          ExplosionForceCase{{0, 0, 0}, {0, 10, 0}}, ExplosionForceCase{{0, 0, 6}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.position.x + c.position.z);
        GameObject& object = Ball("Part", c.position, 0.2f);
        Rigidbody& body = AddBody(object, false, false);
        body.AddExplosionForce(10.0f, {0, 0, 0}, 5.0f, 3.0f, ForceMode::Impulse);
        EXPECT_NEAR(body.Velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body.Velocity().y, c.velocity.y, 1e-4f);
        EXPECT_NEAR(body.Velocity().z, c.velocity.z, 1e-4f);
        StepFixed();
        // With gravity off, one step carries the body by velocity * 0.02: from 3 to about 3.057 in
        // the first case.
        EXPECT_NEAR(body.GetTransform().Position().x, c.position.x + c.velocity.x * 0.02f, 1e-4f);
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformUntilReleased) {
    GameObject& part = Box("Part", {0, 5, 0});
    Rigidbody& body = AddBody(part, true);
    // A kinematic body ignores the impulse, and must not store it up for its release either: the
    // velocity checked after the blast below has no trace of it.
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    StepFixed(10);
    EXPECT_FLOAT_EQ(part.GetTransform().Position().y, 5.0f);
    EXPECT_FLOAT_EQ(body.Velocity().y, 0.0f);

    // Released and blown up in the same call, as a blast does to the loose parts of a car.
    body.SetKinematic(false);
    // The blast is 1 unit behind the part and has no lift, so the push is along z alone: 10 * (1 -
    // 1 / 5) = 8.
    body.AddExplosionForce(10.0f, {0, 5, -1}, 5.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().z, 10.0f * (1.0f - 1.0f / 5.0f), 1e-4f);
    StepFixed();
    // One step at 8 units a second is 0.16, so the body moves in the very first step after its
    // release.
    EXPECT_GT(part.GetTransform().Position().z, 0.15f);
    EXPECT_LT(body.Velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, APartReleasedFromAMovingParentFallsFromWhereItIsThen) {
    // A helicopter's loose part: carried along kinematic, its collider off, then freed in the air.
    GameObject& heli = Make("Heli", {0, 20, 0});
    // Builders take world positions, also under a parent: the tail starts 3 units behind the
    // helicopter, at the same height.
    GameObject& part = Box("Tail", {0, 20, -3}, glm::vec3(1.0f), &heli.GetTransform());
    BoxCollider& collider = *part.GetComponent<BoxCollider>();
    collider.SetEnabled(false);
    Rigidbody& body = AddBody(part, true);
    for (int step = 1; step <= 5; ++step) {
        heli.GetTransform().SetPosition({static_cast<float>(step), 20, 0});
        StepFixed();
    }
    // Collider and body change together with no step between them, so the body must start from the
    // pose its parent has carried it to, x = 5, and not from where it was added.
    collider.SetEnabled(true);
    body.SetKinematic(false);
    StepFixed(10);
    EXPECT_FLOAT_EQ(part.GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(part.GetTransform().Position().z, -3.0f);
    // Ten steps of falling drop it by 9.81 * 0.0004 * 55 = 0.22, to about 19.78.
    EXPECT_LT(part.GetTransform().Position().y, 19.9f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, part.GetTransform().Position().y, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject.Get(), &part) << "its collider came with it";
}

TEST_F(RigidbodyTest, FreezingAllStopsTheBodyWhereItIs) {
    GameObject& bullet = Ball("Bullet", {0, 2, 0}, 0.1f);
    Rigidbody& body = AddBody(bullet);
    body.SetVelocity({0, 0, 15});
    body.SetAngularVelocity({1, 0, 0});
    StepFixed(5);
    const glm::vec3 stopped = bullet.GetTransform().Position();
    // Freezing clears both velocities at once, without waiting for a step.
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
    // Neither a new velocity nor an impulse may move a frozen body; the position is compared
    // exactly, so even a tiny drift fails.
    body.SetVelocity({0, 0, 15});
    body.AddForce({0, 0, 100}, ForceMode::Impulse);
    StepFixed(20);
    EXPECT_EQ(bullet.GetTransform().Position(), stopped);
}

TEST_F(RigidbodyTest, FreezingOneAxisKeepsTheOthersFree) {
    Rigidbody& body = AddBody(Ball("Ball", {0, 2, 0}));
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The y part of the velocity and gravity are both held back by the frozen axis, while x runs
    // on for 0.2 s.
    body.SetVelocity({3, 4, 0});
    StepFixed(10);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 2.0f);
    EXPECT_NEAR(body.GetTransform().Position().x, 3.0f * 0.2f, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformTakesTheBodyAlong) {
    GameObject& ball = Ball("Ball", {0, 10, 0});
    Rigidbody& body = AddBody(ball);
    StepFixed(10);
    ball.GetTransform().SetPosition({20, 10, 0});
    StepFixed();
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, 20.0f);
    EXPECT_LT(ball.GetTransform().Position().y, 10.0f);
    // Moving the transform teleports the body but keeps its speed: ten steps of falling had given
    // it about -1.96, and the step after the move adds to that.
    EXPECT_LT(body.Velocity().y, -1.0f);
}

TEST_F(RigidbodyTest, BodyRestsOnTheFloor) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = Make("Crate", {0, 3, 0});
    AddBody(crate);
    // The collider sits on a child of the body's object, so the body must take up colliders from
    // below it in the hierarchy.
    Box("Shell", {0, 3, 0}, glm::vec3(1.0f), &crate.GetTransform());
    StepFixed(150);
    // The floor's top is at y = 0 and the shell is 1 high, so the crate settles with its centre at
    // 0.5. The 3 s of steps leave ample time after a fall of 2.5 units.
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStanding) {
    GameObject& crate = Make("Crate", {0, 3, 0});
    Rigidbody& body = AddBody(crate);
    GameObject& shell = Box("Shell", {0, 3, 0}, glm::vec3(1.0f), &crate.GetTransform());
    StepFixed(10);
    // Gone at the end of the frame, after its step.
    harness.GetEngine().Destroy(body);
    StepFixed();
    const float height = crate.GetTransform().Position().y;
    StepFixed(10);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, height);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, height, -5}, {0, 0, 1}, hit));
    // Without a body the hit names the collider's own object; with one it names the body's object,
    // as the test of several colliders below shows.
    EXPECT_EQ(hit.gameObject.Get(), &shell);
    EXPECT_FALSE(hit.rigidbody);
}

TEST_F(RigidbodyTest, ColliderTakenFromUnderItsBodyStandsAlone) {
    GameObject& crate = Make("Crate", {0, 3, 0});
    AddBody(crate, false, false);
    GameObject& lid = Box("Lid", {0, 3, 0}, glm::vec3(1.0f), &crate.GetTransform());
    lid.GetTransform().SetParent(nullptr);
    // The lid has to leave the body's shape along with its parent: a ray finds it at x = 4 as a
    // collider without a body, and finds nothing at x = 0, where the crate has no collider left.
    lid.GetTransform().SetPosition({4, 3, 0});
    StepFixed();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 3, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject.Get(), &lid);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_FALSE(Physics::Raycast({0, 3, -5}, {0, 0, 1}, hit));
}

TEST_F(RigidbodyTest, BodyOfOneOrMoreCollidersIsHitOnTheColliderInFront) {
    GameObject& root = Box("Crate", {0, 0, 10});
    AddBody(root, false, false);
    GameObject& nose = Box("Nose", {0, 0, 8}, glm::vec3(1.0f), &root.GetTransform());
    auto& own = *root.GetComponent<BoxCollider>();
    auto& front = *nose.GetComponent<BoxCollider>();
    struct Case {
        bool own;
        bool front;
        const GameObject* hit;
        float distance;
    };
    // One collider at the body's origin, two, one away from it, and back to the first.
    const Case cases[] = {{true, false, &root, 9.5f},
                          {true, true, &nose, 7.5f},
                          {false, true, &nose, 7.5f},
                          {true, false, &root, 9.5f}};
    // Distances run from the origin to the near face of a unit box: 10 - 0.5 = 9.5 for the root
    // and 8 - 0.5 = 7.5 for the nose in front of it.
    for (const Case& c : cases) {
        own.SetEnabled(c.own);
        front.SetEnabled(c.front);
        StepFixed();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(&hit.collider->GetGameObject(), c.hit);
        // The collider tells which box was struck, while the game object is the one that holds the
        // body.
        EXPECT_EQ(hit.gameObject.Get(), &root);
        EXPECT_NEAR(hit.distance, c.distance, 0.01f);
        // Rebuilding the shape from other colliders must not shift the body, even when its one
        // collider is 2 units away from its origin.
        EXPECT_NEAR(root.GetTransform().Position().z, 10.0f, 1e-4f);
    }
}

}  // namespace
