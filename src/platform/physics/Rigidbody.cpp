/*
 * Holds a body's settings and carries them, with velocities and pushes, to a Bullet rigid body.
 * Enabling and disabling pass the component to the physics world. The setters for mass, gravity
 * and the kinematic switch store the value first, then have the world, if the body is in one, act
 * on it. Velocities and pushes go straight to the Bullet body while it is simulated; otherwise
 * reads give zero and writes are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/PhysicsWorld.h"

namespace vantage {

Rigidbody::Rigidbody() {
    ++existing_;
}

Rigidbody::~Rigidbody() {
    --existing_;
    // Reached without OnDisable only when a scene is torn down without hooks.
    if (world_ != nullptr) {
        // The world lists its bodies by raw pointer, so it has to let go before this one is gone.
        world_->ForgetBody(*this);
    }
}

VANTAGE_COMPONENT(Rigidbody);

Rigidbody::Kept::Kept(std::unique_ptr<btCompoundShape> compound, std::unique_ptr<btRigidBody> body,
                      std::vector<Collider*> colliders)
    : compound(std::move(compound)), body(std::move(body)), colliders(std::move(colliders)) {}
// Defaulted here because the header only declares the Bullet types, and unique_ptr needs them
// complete to delete them.
Rigidbody::Kept::Kept(Kept&&) noexcept = default;
Rigidbody::Kept::~Kept() = default;

// Moving out leaves compound_ and body_ null, so this component no longer frees them.
Rigidbody::Kept Rigidbody::KeepForReuse() {
    return Kept(std::move(compound_), std::move(body_), std::move(colliders_));
}

void Rigidbody::Reuse(Kept&& kept) {
    compound_ = std::move(kept.compound);
    body_ = std::move(kept.body);
    colliders_ = std::move(kept.colliders);
    // Drops the colliders of the earlier use but keeps the vector's capacity.
    colliders_.clear();
    reused_ = body_ != nullptr;
}

void Rigidbody::OnEnable() {
    GetEngine().Get<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    if (world_ != nullptr) {
        world_->RefreshBody(*this);
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    // ChangeBody moves every collider of the body, so a call that changes nothing stops here.
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    if (world_ != nullptr) {
        world_->ChangeBody(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (world_ != nullptr) {
        world_->RefreshBody(*this);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
    if (!body_) {
        return;
    }
    // A frozen axis gets factor 0 and a free one 1: FreezePositionY alone gives a linear factor of
    // (1, 0, 1).
    const auto free = [this](RigidbodyConstraints flag) {
        return HasConstraint(constraints_, flag) ? 0.0f : 1.0f;
    };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX),
                           free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX),
                            free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // Bullet's factors scale forces and impulses, not the velocity already there, so that is
    // masked by hand: (3, -5, 2) with Y frozen becomes (3, 0, 2).
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

glm::vec3 Rigidbody::Velocity() const {
    return IsSimulated() ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (IsSimulated()) {
        // Bullet stores a set velocity as given; without the factor a frozen axis would start
        // moving again.
        body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return IsSimulated() ? ToGlm(body_->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (IsSimulated()) {
        body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!IsSimulated()) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(ToBullet(force));
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!IsSimulated()) {
        return;
    }
    const glm::vec3 centre = ToGlm(body_->getCenterOfMassPosition());
    const float distance = glm::length(centre - position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Falls off linearly with the distance from the true blast point: at distance 4 of radius 10,
    // a force of 100 pushes with 60.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering only the aim point tilts the push without weakening it: a body 2 to the side with a
    // modifier of 2 is pushed up at 45 degrees.
    const glm::vec3 away = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body right at the (lowered) blast point goes straight up.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

}  // namespace vantage
