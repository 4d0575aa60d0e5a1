// A rigid body: mass, gravity, velocity and pushes for the colliders on its object and below it. A kinematic
// body is not simulated: its colliders follow their transforms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"
#include "platform/physics/Pose.h"

class btCompoundShape;
class btRigidBody;

namespace vantage {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,    // mass times acceleration, over the next physics step
    Impulse,  // mass times velocity change, at once
};

// Axes that the simulation leaves alone; position axes are the world's.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    // Clamped to at least kMinMass: a body of no mass would stand still as scenery.
    void SetMass(float mass);
    static constexpr float kMinMass = 1e-7f;
    bool IsKinematic() const { return isKinematic_; }
    // A body that stops being kinematic starts from rest where its transform is.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return constraints_; }
    // Freezing an axis also stops the body's motion along it.
    void SetConstraints(RigidbodyConstraints constraints);

    // Velocities and pushes act on simulated bodies only: enabled, on an active object, not kinematic.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position` falling off to nothing at `radius` (no fall-off when radius is 0), through
    // the body's centre. The push is aimed from a point `upwardsModifier` below the blast, which lifts
    // bodies.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Bodies in existence, in or out of a world (pooled copies too): more can never be in one world.
    static std::size_t Existing() { return existing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    friend class TypeRegistry;

    bool IsSimulated() const { return inWorld_; }
    void ApplyConstraints();

    // A pooled copy keeps its Bullet body and compound, which the world makes as good as new.
    struct Kept {
        Kept(std::unique_ptr<btCompoundShape> compound, std::unique_ptr<btRigidBody> body,
             std::vector<Collider*> colliders);
        Kept(Kept&&) noexcept;
        ~Kept();
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<Collider*> colliders;
    };
    Kept KeepForReuse();
    void Reuse(Kept&& kept);

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    VANTAGE_FIELDS(mass_, isKinematic_, useGravity_);

    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    bool inWorld_ = false;
    std::vector<Collider*> colliders_;
    // The object's world placement when last synced or written back, and the transform's move stamp then.
    Pose pose_;
    std::uint64_t seenStamp_ = 0;
    // Velocity before the current step, for the contacts it makes.
    glm::vec3 stepVelocity_{0.0f};
    // Declared before the body, which points at it.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    bool reused_ = false;  // body_ is a kept one, to be made afresh when it enters the world
    static inline std::size_t existing_ = 0;
};

}  // namespace vantage
