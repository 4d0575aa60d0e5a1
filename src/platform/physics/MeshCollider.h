// A mesh collider: a mesh's triangles as a fixed surface, or their convex hull for a body that moves freely.
#pragma once

#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace vantage {

// Triangles cannot move freely: under a non-kinematic body a mesh collider that is not convex collides as its
// convex hull, with a warning.
class MeshCollider final : public Collider {
public:
    static void Describe(ComponentType& type);

    const Asset<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(Asset<Mesh> mesh);
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

private:
    std::unique_ptr<btCollisionShape> MakeHull(const glm::vec3& scale) const;
    std::unique_ptr<btCollisionShape> MakeTriangles(const glm::vec3& scale) const;

    Asset<Mesh> mesh_;
    bool convex_ = false;
    VANTAGE_FIELDS(mesh_, convex_);
};

}  // namespace vantage
