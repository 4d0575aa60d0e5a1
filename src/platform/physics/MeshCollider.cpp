/*
 * Makes the Bullet shape of a mesh collider, either a convex hull or a triangle surface, with the
 * scale multiplied into every vertex. MakeShape chooses between MakeHull and MakeTriangles from
 * the convex flag, the body and the trigger flag. A null result means there is nothing to collide
 * with, and PhysicsWorld then leaves the collider unplaced.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Rigidbody.h"

namespace vantage {

namespace {

// Bullet's triangle shape only points at its triangles; this one owns them, and they go after the shape.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles;
};
// Bases are built in the order listed and destroyed in reverse, so TriangleStore has to stay
// first: the shape's constructor already reads the triangles to build its tree.
class OwnedTriangleShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> store)
        : TriangleStore{std::move(store)}, btBvhTriangleMeshShape(TriangleStore::triangles.get(), true) {}
};

// Hulls get a thin margin: Bullet adds it outside the points, and rays would meet it first.
constexpr float kHullMargin = 0.01f;

}  // namespace

VANTAGE_COMPONENT(MeshCollider);

void MeshCollider::Describe(ComponentType& type) {
    TypeBuilder<MeshCollider>(type).Fields<Collider>().Fields();
}

void MeshCollider::SetMesh(Asset<Mesh> mesh) {
    // The field changes before the rebuild, since MakeShape reads it.
    mesh_ = mesh;
    RebuildShape();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) {
    if (!mesh_) {
        Log::Warning("mesh collider on " + GetGameObject().Path() + " has no mesh");
        return nullptr;
    }
    if (convex_) {
        return MakeHull(scale);
    }
    const Rigidbody* body = AttachedRigidbody().Get();
    // Kinematic bodies and triggers may keep their triangles, because PhysicsWorld places those
    // colliders as static objects of their own and not in the body's compound.
    if (body != nullptr && !body->IsKinematic() && !IsTrigger()) {
        Log::Warning("mesh collider on " + GetGameObject().Path() +
                     " moves with a non-kinematic body and collides as its convex hull");
        return MakeHull(scale);
    }
    return MakeTriangles(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeHull(const glm::vec3& scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& vertex : mesh_->vertices) {
        if (IsFinite(vertex)) {
            // Passing false puts off the bounds update for each point; recalcLocalAabb below does
            // it once for all of them.
            hull->addPoint(ToBullet(vertex * scale), false);
        }
    }
    // This also catches a mesh whose vertices are all non-finite.
    if (hull->getNumPoints() == 0) {
        Log::Warning("mesh collider on " + GetGameObject().Path() + ": mesh " + mesh_->name +
                     " has no vertices");
        return nullptr;
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeTriangles(const glm::vec3& scale) const {
    const Mesh& mesh = *mesh_;
    auto triangles = std::make_unique<btTriangleMesh>();
    const std::size_t vertexCount = mesh.vertices.size();
    int leftOut = 0;
    // Adding to i avoids the unsigned wrap that size() - 2 would give on an empty list.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Indices come from content files: one past the vertices must not reach Bullet.
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount || !IsFinite(mesh.vertices[a]) ||
            !IsFinite(mesh.vertices[b]) || !IsFinite(mesh.vertices[c])) {
            ++leftOut;
            continue;
        }
        triangles->addTriangle(ToBullet(mesh.vertices[a] * scale), ToBullet(mesh.vertices[b] * scale),
                               ToBullet(mesh.vertices[c] * scale));
    }
    // One or two indices at the end count as one triangle left out: 10 indices give three
    // triangles and one leftover.
    if (mesh.indices.size() % 3 != 0) {
        ++leftOut;
    }
    if (leftOut > 0) {
        Log::Warning("mesh collider on " + GetGameObject().Path() + ": " + std::to_string(leftOut) +
                     " triangles of mesh " + mesh.name +
                     " left out (index past the vertices or not a number)");
    }
    // Bullet's tree cannot be built over no triangles.
    if (triangles->getNumTriangles() == 0) {
        return nullptr;
    }
    return std::make_unique<OwnedTriangleShape>(std::move(triangles));
}

}  // namespace vantage
