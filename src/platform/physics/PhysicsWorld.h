// The physics subsystem: Bullet's world kept in step with the scene's colliders and rigid bodies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace vantage {

class Collider;
class Engine;
class Rigidbody;
class Transform;
struct Pose;

// Each fixed step, after the FixedUpdate hooks: colliders and bodies moved through their transforms are
// brought into Bullet, Bullet steps, simulated bodies write their placement back to their transforms, and
// the trigger and collision hooks of the pairs that have just met run. Queries see the world as of the last
// step, as in the mainstream engines.
class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // Triggers are never hit; see Physics::Raycast.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask) const;
    List<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius, int layerMask) const;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    void AfterFixedStep() override;

    // Bullet's own world, for benchmarks that measure our queries against its own.
    btDiscreteDynamicsWorld& BulletWorld();

private:
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Lets go of a body that is being freed without its hooks; its colliders wait outside for their own end.
    void ForgetBody(Rigidbody& body);
    // After the kinematic switch: every collider of the body goes where it now belongs.
    void ChangeBody(Rigidbody& body);
    // After mass, gravity or compound changes: the body's mass and place in Bullet.
    void RefreshBody(Rigidbody& body);
    // Out of Bullet's world, for a body that leaves ours.
    void TakeOutOfBullet(Rigidbody& body);
    // Out of `list` (colliders_ or bodies_), whose last entry takes its slot, and out of this world.
    template <class T>
    static void LeaveSlot(std::vector<T*>& list, T& item);

    Rigidbody* FindBody(const Collider& collider) const;
    // Takes the collider out and puts it back under the body it now belongs to.
    void Reattach(Collider& collider);
    void Attach(Collider& collider, Rigidbody* body);
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void Teleport(Rigidbody& body, const Pose& pose);
    // Drops the pairs (and their collision algorithms) of a body in the world whose shape changes.
    void ForgetPairs(btRigidBody& rigid);
    // Room in our lists and Bullet's for every collider and body in existence, so that a new peak of them in
    // the world, pooled copies coming back, allocates nothing; grows only as new ones are made.
    void KeepRoom();
    void SyncTransforms();
    void WriteBack();

    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;
    // Beside each of colliders_: its transform and the transform's move stamp when the collider was last
    // placed, so that the step passes over the unmoved ones without touching the colliders themselves.
    struct Watched {
        const Transform* transform;
        std::uint64_t seen;
    };
    std::vector<Watched> watched_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> strays_;
    // Reused lists of colliders that a body gains or gives up, so that bodies come and go without allocating.
    std::vector<Collider*> moving_;
    // Colliders and bodies that KeepRoom has made room for.
    std::size_t colliderRoom_ = 0;
    std::size_t bodyRoom_ = 0;
    ContactTracker contacts_;
};

}  // namespace vantage
