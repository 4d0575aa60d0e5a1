// Base of the shapes the physics world sees: ray casts and overlaps hit them, triggers and bodies meet them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"
#include "platform/physics/Pose.h"

class btCollisionObject;
class btCollisionShape;

namespace vantage {

class PhysicsWorld;
class Rigidbody;

// A collider is in the world while it is enabled on an active object. Its layer is its object's layer.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // The body this collider moves with: the one on its object or on the nearest parent; empty when none.
    Ref<Rigidbody> AttachedRigidbody() const;
    // In the world with a shape: what ray casts, overlaps and contacts can see.
    bool IsInWorld() const { return placement_ != Placement::Outside; }
    // Colliders in existence, in or out of a world (pooled copies too): more can never be in one world.
    static std::size_t Existing() { return existing_; }

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;

    // The shape at the given world scale, centred on the shape's own centre; null when there is nothing
    // to collide with.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) = 0;
    // Gives `shape`, made by MakeShape at this scale, this collider's dimensions now; false when the shape
    // must be made again instead.
    virtual bool Refit(btCollisionShape&, const glm::vec3&) { return false; }
    // Where the shape's centre is, in the object's own space before its scale.
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    // For setters of the shape's dimensions: the world gets the new shape at once.
    void RebuildShape();

    bool isTrigger_ = false;
    VANTAGE_FIELDS(isTrigger_);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    friend class TypeRegistry;

    enum class Placement { Outside, Alone, InBody };

    // A pooled copy keeps its Bullet object and shape, which the world makes as good as new.
    struct Kept {
        Kept(std::unique_ptr<btCollisionShape> shape, glm::vec3 shapeScale,
             std::unique_ptr<btCollisionObject> object);
        Kept(Kept&&) noexcept;
        ~Kept();
        std::unique_ptr<btCollisionShape> shape;
        glm::vec3 shapeScale;
        std::unique_ptr<btCollisionObject> object;
    };
    Kept KeepForReuse();
    void Reuse(Kept&& kept);

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    int slot_ = -1;
    Placement placement_ = Placement::Outside;
    std::unique_ptr<btCollisionShape> shape_;
    glm::vec3 shapeScale_{0.0f};
    // Alone: the object's world placement when last synced. In a body: its placement in the body's object.
    Pose pose_;
    // The transform's move stamp when pose_ was taken: an unchanged stamp needs no look.
    std::uint64_t seenStamp_ = 0;
    std::unique_ptr<btCollisionObject> object_;
    bool reused_ = false;  // object_ is a kept one, to be made afresh when it enters the world
    static inline std::size_t existing_ = 0;
};

}  // namespace vantage
