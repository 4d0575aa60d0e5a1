/*
 * Checks raycasts and sphere overlaps against known geometry: reach, surface distance, layers,
 * triggers, ownership and odd input. Most tests place a few shapes, query straight away and
 * compare with distances worked out by hand; the turned building is compared with a separate ray
 * and box calculation instead. New colliders, and ones switched on or off, are seen by queries at
 * once, while a moved or rescaled transform is seen after the next fixed step. That difference
 * decides where StepFixed is needed.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace vantage;
using namespace vantage::test;

namespace {

class PhysicsQuery : public PhysicsScene {};

const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

struct ReachCase {
    float face;  // distance of the collider's near face along the ray
    bool hit;
};

TEST_F(PhysicsQuery, RayReachesExactlyItsLength) {
    for (const ReachCase& c : {ReachCase{349.0f, true}, ReachCase{349.9f, true}, ReachCase{351.0f, false}}) {
        SCOPED_TRACE(c.face);
        // The wall is 0.2 thick, so its centre goes 0.1 beyond the face being measured.
        GameObject& wall = Box("Wall", {0.0f, 0.0f, c.face + 0.1f}, {4.0f, 4.0f, 0.2f});
        RaycastHit hit;
        // Fatal on a mismatch, because the checks below read a hit that is filled in only on
        // success.
        ASSERT_EQ(Physics::Raycast({0, 0, 0}, kForward, hit, 350.0f), c.hit);
        if (c.hit) {
            EXPECT_NEAR(hit.distance, c.face, 0.01f);
            EXPECT_NEAR(hit.point.z, c.face, 0.01f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
            EXPECT_EQ(hit.gameObject.Get(), &wall);
        }
        harness.GetEngine().DestroyNow(wall);
    }
}

// Where a ray enters a box of half size `half` centred at the origin, in its own frame; negative when it
// misses.
float EntryDistance(glm::vec3 origin, glm::vec3 direction, glm::vec3 half) {
    // Starting at 0 limits the result to what lies ahead: an origin inside the box gives 0, and a
    // box behind gives a negative leave and so a miss.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, and dividing would blow up. It
        // misses if it runs outside them; otherwise the axis sets no limit.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) {
                return -1.0f;
            }
            continue;
        }
        // Distances to the two faces of this axis. Which comes first depends on the sign of the
        // direction, hence the min and max. From z = -10 along +z with half size 1, they are 9 and
        // 11.
        float a = (-half[axis] - origin[axis]) / direction[axis];
        float b = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // The ray is inside the box while it is between all three pairs of faces, so it hits if the
    // last entry comes no later than the first exit.
    return enter <= leave ? enter : -1.0f;
}

// Shots from a roof down over the edge of a turned, stretched building: every ray of a shot's length meets
// the building where it is, and the rays that pass its edge miss it.
TEST_F(PhysicsQuery, LongRaysMeetATurnedBoxWhereItIs) {
    GameObject& place = Make("Place", {31.0f, 0.0f, 20.0f});
    place.GetTransform().SetEulerAngles({0.0f, 51.0f, 0.0f});
    GameObject& building = Box("Building", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &place.GetTransform());
    // In the place's frame the building stands from y = 0 to 11.7 and from z = -9 to 1.2.
    building.GetTransform().SetLocalPosition({0.0f, 5.85f, -3.9f});
    building.GetTransform().SetLocalScale({11.4f, 11.7f, 10.2f});
    // The box was moved and scaled after it was made, so a step is needed before rays see it in
    // its final place.
    StepFixed();
    const Transform& box = building.GetTransform();
    // The eye is 2.1 above the roof, set back from the edge at z = 1.2.
    const glm::vec3 eye = place.GetTransform().TransformPoint({0.5f, 13.8f, -0.6f});
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            // Targets lie on the ground ever farther out. Aimed at z = 11, a ray is at about z =
            // 1.17 when it comes down to roof height and still strikes the roof; aimed at z = 13
            // it is at about 1.47 and clears the edge.
            const glm::vec3 target =
                place.GetTransform().TransformPoint({-15.0f + 1.5f * column, 0.0f, 3.0f + 2.0f * row});
            const glm::vec3 direction = glm::normalize(target - eye);
            // The inverse transform also divides by the scale, giving coordinates in a unit box.
            // Multiplying it back gives true lengths, so the entry distance can be compared with
            // the ray's.
            const glm::vec3 localEye = box.InverseTransformPoint(eye) * box.LossyScale();
            const glm::vec3 localDirection = box.InverseTransformDirection(direction);
            const float entry = EntryDistance(localEye, localDirection, box.LossyScale() * 0.5f);
            RaycastHit hit;
            const bool struck = Physics::Raycast(eye, direction, hit, 350.0f);
            SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
            EXPECT_EQ(struck, entry >= 0.0f) << "at " << hit.distance << ", the box at " << entry;
            // Distances are compared only where both agree on a hit; a disagreement has already
            // been reported above.
            if (struck && entry >= 0.0f) {
                EXPECT_NEAR(hit.distance, entry, 0.02f);
            }
        }
    }
}

const Mesh& Quad() {
    static const Mesh quad{
        "quad", {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {}, {}, {0, 1, 2, 0, 2, 3}};
    return quad;
}
// Corners with no triangles, which is enough for a convex hull.
const Mesh& Cube() {
    static const Mesh cube{
        "cube",
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {},
        {},
        {}};
    return cube;
}

struct QueryShapeCase {
    const char* name;
    std::function<void(GameObject&)> make;
    float distance;  // from (0, 0, -10) along +z
};

// The ray starts at z = -10, so the expected distance is 10 minus how far the shape reaches
// towards it. A box of size 2 reaches 1, giving 9.
TEST_F(PhysicsQuery, RayMeetsEachShapeAtItsScaledSurface) {
    const QueryShapeCase cases[] = {
        {"box",
         [](GameObject& o) {
             o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
         },
         9.0f},
        {"box scaled",
         [](GameObject& o) {
             // The default size of 1 stretched by 4 reaches 2, giving 8.
             o.GetTransform().SetLocalScale({1, 1, 4});
             o.AddComponent<BoxCollider>();
         },
         8.0f},
        {"box off centre",
         [](GameObject& o) {
             // The centre is at -3 and the near face at -3.5, giving 6.5.
             o.AddComponent<BoxCollider>().SetCenter({0, 0, -3});
         },
         6.5f},
        {"box turned",
         [](GameObject& o) {
             // The turn swings the long side onto x, leaving a depth of 1 along the ray. Ignoring
             // the turn would give 8.
             o.GetTransform().SetEulerAngles({0, 90, 0});
             o.AddComponent<BoxCollider>().SetSize({1, 1, 4});
         },
         9.5f},
        {"sphere scaled",
         [](GameObject& o) {
             // A sphere stays round and takes the largest scale: radius 0.5 * 3 = 1.5 even along
             // z, where the scale is 1.
             o.GetTransform().SetLocalScale({3, 1, 1});
             o.AddComponent<SphereCollider>();
         },
         8.5f},
        {"capsule along y", [](GameObject& o) { o.AddComponent<CapsuleCollider>().SetHeight(3.0f); }, 9.5f},
        {"capsule along z",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             // Height is the full length with the round ends included, so 3 reaches 1.5.
             capsule.SetHeight(3.0f);
             capsule.SetDirection(CapsuleDirection::Z);
         },
         8.5f},
        {"capsule along z, stretched",
         [](GameObject& o) {
             // Scale along the axis lengthens the capsule: 3 * 2 / 2 = 3, giving 7.
             o.GetTransform().SetLocalScale({1, 1, 2});
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetHeight(3.0f);
             capsule.SetDirection(CapsuleDirection::Z);
         },
         7.0f},
        {"capsule shorter than its ends",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             // The height is less than the two ends need, so the capsule becomes a sphere of
             // radius 0.5.
             capsule.SetHeight(0.2f);
             capsule.SetDirection(CapsuleDirection::Z);
         },
         9.5f},
        {"triangles", [](GameObject& o) { o.AddComponent<MeshCollider>().SetMesh(Asset<Mesh>(&Quad())); },
         10.0f},
        {"triangles scaled, seen from behind",
         [](GameObject& o) {
             o.GetTransform().SetLocalScale({2, 2, 2});
             // Turned round, the triangles show the ray their other side. They are still hit, and
             // the normal still faces back along the ray.
             o.GetTransform().SetEulerAngles({0, 180, 0});
             o.AddComponent<MeshCollider>().SetMesh(Asset<Mesh>(&Quad()));
         },
         10.0f},
        {"convex hull",
         [](GameObject& o) {
             auto& mesh = o.AddComponent<MeshCollider>();
             mesh.SetConvex(true);
             mesh.SetMesh(Asset<Mesh>(&Cube()));
         },
         9.0f},
    };
    for (const QueryShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Make(c.name, {0, 0, 0});
        c.make(object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, -10}, kForward, hit, 100.0f));
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(PhysicsQuery, IgnoreRaycastLayerIsSkippedUnlessAsked) {
    GameObject& near = Box("Near", {0, 0, 5});
    near.SetLayer(Physics::kIgnoreRaycastLayer);
    GameObject& far = Box("Far", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.gameObject.Get(), &far);
    // Passing an explicit mask replaces the default one, so the nearer box is found.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, Physics::kAllLayers));
    EXPECT_EQ(hit.gameObject.Get(), &near);
    // A mask with bit 5 alone matches the layer of neither box.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, 1 << 5));
}

TEST_F(PhysicsQuery, TriggersAreNotHit) {
    Box("Volume", {0, 0, 5}, {4, 4, 4}).GetComponent<BoxCollider>()->SetTrigger(true);
    GameObject& wall = Box("Wall", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.gameObject.Get(), &wall);
}

struct OwnerCase {
    const char* name;
    bool body;
    bool kinematic;
};

// The collider in a hit is the one struck, but the hit's object is the one holding the body, if
// there is a body. A kinematic body counts like a dynamic one.
TEST_F(PhysicsQuery, HitObjectIsTheBodysObject) {
    for (const OwnerCase& c : {OwnerCase{"no body", false, false}, OwnerCase{"kinematic body", true, true},
                               OwnerCase{"dynamic body", true, false}}) {
        SCOPED_TRACE(c.name);
        GameObject& root = Make("Soldier", {0, 0, 10});
        Rigidbody* body = c.body ? &AddBody(root, c.kinematic, false) : nullptr;
        // Helper positions are in world space even under a parent, so the head is centred at z =
        // 10 and its face is at 9.5.
        GameObject& head = Box("Head", {0, 0, 10}, glm::vec3(1.0f), &root.GetTransform());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
        EXPECT_EQ(&hit.collider->GetGameObject(), &head);
        EXPECT_EQ(hit.rigidbody.Get(), body);
        EXPECT_EQ(hit.gameObject.Get(), c.body ? &root : &head);
        EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
        harness.GetEngine().DestroyNow(root);
    }
}

// No step is run: switching a collider or its object on or off shows in the very next query.
TEST_F(PhysicsQuery, DisabledColliderOrInactiveObjectIsNotHit) {
    GameObject& wall = Box("Wall", {0, 0, 5});
    BoxCollider& collider = *wall.GetComponent<BoxCollider>();
    RaycastHit hit;
    collider.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    collider.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    wall.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
}

// One object has a kinematic body and the other none, to show that both kinds wait for the step.
TEST_F(PhysicsQuery, TransformChangesReachTheWorldAtTheNextStep) {
    GameObject& target = Box("Target", {0, 0, 5});
    AddBody(target, true);
    GameObject& post = Box("Post", {0, 5, 5});
    target.GetTransform().SetPosition({10, 0, 5});
    post.GetTransform().SetLocalScale({1, 1, 4});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, kForward, hit));
    // The post is still unscaled to the world, with its face at 5 - 0.5 = 4.5. After the step it
    // is 4 deep and its face is at 5 - 2 = 3.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);

    StepFixed();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.gameObject.Get(), &target);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 0.01f);
}

TEST_F(PhysicsQuery, MalformedRaysHitNothing) {
    Box("Wall", {0, 0, 5});
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, kForward, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, nan));
    // A direction need not have unit length. It is normalized, so the distance is still in world
    // units and not in multiples of 7.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
}

TEST_F(PhysicsQuery, RayStartingInsideAColliderPassesThroughIt) {
    Box("Around", {0, 0, 0}, {2, 2, 2});
    GameObject& wall = Box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.gameObject.Get(), &wall);
}

TEST_F(PhysicsQuery, OverlapSphereFindsEachSolidColliderReachingIn) {
    Box("Near", {2, 0, 0});
    Ball("Edge", {0, 0, 3.4f});
    Box("Far", {6, 0, 0});
    Box("Volume", {0, 0, 0}).GetComponent<BoxCollider>()->SetTrigger(true);
    Box("Hidden", {-2, 0, 0}).SetLayer(4);
    GameObject& car = Make("Car", {0, -2, 0});
    AddBody(car, false, false);
    Box("Door", {0, -2, 0}, {1, 1, 1}, &car.GetTransform());
    Box("Seat", {0, -2, 0.2f}, {1, 1, 1}, &car.GetTransform());

    // Sorted by name so that the test does not depend on the order in which colliders are found.
    const auto names = [](const List<Ref<Collider>>& found) {
        std::vector<std::string> out;
        for (const Ref<Collider>& c : found) {
            out.push_back(c->GetGameObject().Name());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 3.0f)),
              (std::vector<std::string>{"Door", "Edge", "Hidden", "Near", "Seat"}));
    // Every layer but 4, which drops the hidden box and nothing else.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 3.0f, ~(1 << 4))),
              (std::vector<std::string>{"Door", "Edge", "Near", "Seat"}));
    // Two colliders of one body are listed separately, and each leads back to the car through its
    // attached body.
    const List<Ref<Collider>> inCar = Physics::OverlapSphere({0, -2, 0}, 0.1f);
    ASSERT_EQ(inCar.Count(), 2);
    EXPECT_EQ(inCar[0]->AttachedRigidbody()->GetGameObject().Name(), "Car");
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).Empty());
}

}  // namespace
