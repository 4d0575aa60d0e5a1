/*
 * Ties a collider's enabling and its shape changes to the physics world. The world does the
 * adding, removing and rebuilding; the code here only tests world_, and while that is null a
 * setter changes just its field.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace vantage {

Collider::Collider() {
    ++existing_;
}

Collider::~Collider() {
    --existing_;
    // Reached without OnDisable only when a scene is torn down without hooks.
    if (world_ != nullptr) {
        // The derived part is already destroyed here, so removal must not depend on its overrides.
        world_->RemoveCollider(*this);
    }
}

Collider::Kept::Kept(std::unique_ptr<btCollisionShape> shape, glm::vec3 shapeScale,
                     std::unique_ptr<btCollisionObject> object)
    : shape(std::move(shape)), shapeScale(shapeScale), object(std::move(object)) {}
// Defaulted here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
Collider::Kept::Kept(Kept&&) noexcept = default;
Collider::Kept::~Kept() = default;

Collider::Kept Collider::KeepForReuse() {
    return Kept(std::move(shape_), shapeScale_, std::move(object_));
}

void Collider::Reuse(Kept&& kept) {
    shape_ = std::move(kept.shape);
    shapeScale_ = kept.shapeScale;
    object_ = std::move(kept.object);
    // A kept shape that comes without an object does not count as reused.
    reused_ = object_ != nullptr;
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    RebuildShape();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return Ref<Rigidbody>(body_);
}

void Collider::OnEnable() {
    GetEngine().Get<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

void Collider::RebuildShape() {
    if (world_ != nullptr) {
        world_->RebuildCollider(*this);
    }
}

}  // namespace vantage
