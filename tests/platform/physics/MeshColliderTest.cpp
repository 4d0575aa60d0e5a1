/*
 * Checks how mesh colliders cope with damaged, missing and scaled meshes, and with bodies that
 * cannot use plain triangles. Meshes are built by hand, put on an object through AddMesh, and
 * probed with rays at chosen x positions to learn which triangles exist. Warnings are part of the
 * expected behaviour and are counted in the harness log, which the case loop clears before each
 * mesh.
 */
#include <limits>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace vantage;
using namespace vantage::test;

namespace {

class MeshColliderTest : public PhysicsScene {
protected:
    // The asset is made from the mesh's address, so callers pass a mesh that outlives the object:
    // a static one, or one in a case table that stays until the object is destroyed.
    MeshCollider& AddMesh(GameObject& object, const Mesh& mesh, bool convex = false) {
        MeshCollider& collider = object.AddComponent<MeshCollider>();
        collider.SetConvex(convex);
        collider.SetMesh(Asset<Mesh>(&mesh));
        return collider;
    }
    // Shoots along +z at height 0.5, straight through the plane of the squares, so x alone decides
    // which triangle is probed.
    bool HitsAt(float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 0.5f, -5}, {0, 0, 1}, hit);
    }
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Two unit squares side by side in the plane z = 0, the left one at x 0..1, the right one at x 2..3.
Mesh TwoSquares(std::vector<std::uint32_t> indices, float rightCornerX = 3.0f) {
    // Eight vertices make 0 to 7 the valid indices. The corner that can be changed is vertex 5,
    // used by triangle 4 5 6 but not by 4 6 7, so spoiling it should cost one triangle.
    return Mesh{
        "squares",
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {rightCornerX, 0, 0}, {3, 1, 0}, {2, 1, 0}},
        {},
        {},
        std::move(indices)};
}

struct BadMeshCase {
    const char* name;
    Mesh mesh;
    bool left;        // the left square
    bool lowerRight;  // the right square's triangle 4 5 6
    bool upperLeft;   // the right square's triangle 4 6 7
};

TEST_F(MeshColliderTest, TrianglesThatCannotBeBuiltAreLeftOutWithAWarning) {
    const BadMeshCase cases[] = {
        {"index past the vertices", TwoSquares({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 99}), true, true, false},
        {"every right index past the vertices", TwoSquares({0, 1, 2, 0, 2, 3, 40, 50, 60, 40, 60, 70}), true,
         false, false},
        {"a corner that is not a number", TwoSquares({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, kNaN), true, false,
         true},
        {"a loose index at the end", TwoSquares({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 1}), true, true, true},
        {"nothing left", TwoSquares({9, 10, 11}), false, false, false},
    };
    for (const BadMeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        harness.ClearLog();
        GameObject& object = Make("Ground", {0, 0, 0});
        AddMesh(object, c.mesh);
        EXPECT_EQ(HitsAt(0.5f), c.left);
        // The right square's diagonal runs from (2, 0) to (3, 1). At x = 2.8 it is 0.8 high, so a
        // ray at 0.5 passes below it; at x = 2.2 it is 0.2 high and the ray passes above.
        EXPECT_EQ(HitsAt(2.8f), c.lowerRight);
        EXPECT_EQ(HitsAt(2.2f), c.upperLeft);
        // One warning per mesh, however many triangles are dropped.
        EXPECT_EQ(harness.CountLog("left out"), 1);
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(MeshColliderTest, MissingMeshCollidesWithNothing) {
    GameObject& object = Make("Ground", {0, 0, 0});
    object.AddComponent<MeshCollider>();
    EXPECT_EQ(harness.CountLog("has no mesh"), 1);
    EXPECT_FALSE(HitsAt(0.5f));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5.0f).Empty());
    // Stepping with a collider that has no shape must also work.
    StepFixed(3);
}

TEST_F(MeshColliderTest, TrianglesUnderAFreeBodyCollideAsTheirHull) {
    static const Mesh cube{"cube",
                           {{-0.5f, -0.5f, -0.5f},
                            {0.5f, -0.5f, -0.5f},
                            {0.5f, 0.5f, -0.5f},
                            {-0.5f, 0.5f, -0.5f},
                            {-0.5f, -0.5f, 0.5f},
                            {0.5f, -0.5f, 0.5f},
                            {0.5f, 0.5f, 0.5f},
                            {-0.5f, 0.5f, 0.5f}},
                           {},
                           {},
                           {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                            3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2}};
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& piece = Make("Piece", {0, 2, 0});
    Rigidbody& body = AddBody(piece, true);
    AddMesh(piece, cube);
    // A kinematic body may keep its triangles, so nothing is said yet. The switch to a free body
    // is what forces the hull and its warning.
    EXPECT_EQ(harness.CountLog("convex hull"), 0);
    body.SetKinematic(false);
    EXPECT_EQ(harness.CountLog("convex hull"), 1);
    StepFixed(100);
    // The floor's top is at y = 0 and the cube reaches 0.5 below its centre, so it comes to rest
    // at 0.5.
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(MeshColliderTest, ScaleIsBakedIntoTheTriangles) {
    static const Mesh squares = TwoSquares({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    GameObject& object = Make("Ground", {0, 0, 0});
    // Halved in x, the squares cover 0 to 0.5 and 1 to 1.5. A ray at 1.2 would fall in the gap
    // between them if the scale were ignored.
    object.GetTransform().SetLocalScale({0.5f, 1, 1});
    AddMesh(object, squares);
    EXPECT_TRUE(HitsAt(1.2f));
    EXPECT_FALSE(HitsAt(1.6f));
}

}  // namespace
