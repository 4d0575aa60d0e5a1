// How the physics code crosses between the engine and Bullet: maths conversions and finding our colliders
// from Bullet's objects through their user pointers, with no lookups.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btTransform.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace vantage {

class Collider;

// The user index of a Bullet object says what its user pointer is.
constexpr int kColliderTag = 1;  // a Collider standing alone in the world
constexpr int kBodyTag = 2;  // a Rigidbody: its one collider's shape, or a compound of its colliders' shapes

// Broadphase groups: colliders that stand still or move by their transforms never pair with each other;
// triggers and dynamic bodies pair with everything; queries see everything but triggers.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
constexpr int kQueryGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kQueryMask = kDynamicGroup | kStaticGroup;

// Bullet has no answer for a NaN or an infinity: values from outside are checked before they cross.
inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    glm::quat r;
    r.x = q.x();
    r.y = q.y();
    r.z = q.z();
    r.w = q.w();
    return r;
}

// Layers outside 0..31 are in no mask.
inline unsigned LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// The collider behind a Bullet object; `childIndex` picks the child of a rigid body's compound shape.
inline Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderTag) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    const btCollisionShape* shape = object.getCollisionShape();
    if (object.getUserIndex() != kBodyTag || shape == nullptr) {
        return nullptr;
    }
    if (!shape->isCompound()) {
        // A body of one collider has that collider's shape (the empty shape of a body without one has none).
        return static_cast<Collider*>(shape->getUserPointer());
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex >= 0 && childIndex < compound->getNumChildShapes()) {
        return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    return nullptr;
}

}  // namespace vantage
