#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {

// Far enough for any scene, near enough that a float fraction of it still places a hit to millimetres.
constexpr float kMaxRayLength = 1e5f;
constexpr float kGravity = -9.81f;

btTransform Frame(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Where a collider's shape sits: its object's placement, moved to the shape's scaled centre.
btTransform ShapeFrame(const Pose& pose, const glm::vec3& scale, const glm::vec3& center) {
    return Frame(pose.position + pose.rotation * (scale * center), pose.rotation);
}

bool InMask(const Collider& collider, unsigned mask) {
    return (LayerBit(collider.GetGameObject().Layer()) & mask) != 0;
}

// Colliders standing alone are filtered before Bullet tests their shapes; a body's are filtered as they are
// hit.
bool PassesBroadphase(const btBroadphaseProxy& proxy, unsigned mask) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return object->getUserIndex() != kColliderTag ||
           InMask(*static_cast<const Collider*>(object->getUserPointer()), mask);
}

class ClosestColliderRay final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestColliderRay(unsigned layerMask) : layerMask_(layerMask) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kQueryMask;
        // Bullet's default ray against a convex shape is an approximation that reports hits up to a metre
        // beyond a turned, stretched box's edge; the GJK cast meets the surface where it is.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayResultCallback::needsCollision(proxy) && PassesBroadphase(*proxy, layerMask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Inside a compound shape Bullet reports the child's index as the triangle index.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(*result.m_collisionObject, child);
        if (collider == nullptr || !InMask(*collider, layerMask_)) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider_ = collider;
        normal_ = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    Collider* HitCollider() const { return collider_; }
    const btVector3& Normal() const { return normal_; }

private:
    unsigned layerMask_;
    Collider* collider_ = nullptr;
    btVector3 normal_{0, 0, 0};
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, unsigned layerMask, List<Ref<Collider>>& found)
        : probe_(probe), layerMask_(layerMask), found_(found) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kQueryMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) && PassesBroadphase(*proxy, layerMask_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        const btCollisionObjectWrapper* other = a->getCollisionObject() == &probe_ ? b : a;
        // A body's child comes with its own shape; a triangle of a mesh with a temporary one.
        auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (collider == nullptr) {
            collider = ColliderOf(*other->getCollisionObject(), -1);
        }
        if (collider == nullptr || !InMask(*collider, layerMask_)) {
            return 0;
        }
        for (const Ref<Collider>& known : found_) {
            if (known.Id() == collider->Id()) {
                return 0;
            }
        }
        found_.Add(Ref<Collider>(collider));
        return 0;
    }

private:
    const btCollisionObject& probe_;
    unsigned layerMask_;
    List<Ref<Collider>>& found_;
};

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    // Bullet's solver, given room for the bodies of a step up front.
    class Solver final : public btSequentialImpulseConstraintSolver {
    public:
        // Room for the bodies and the one fixed body that stands for all scenery.
        void ReserveBodies(int bodies) { m_tmpSolverBodyPool.reserve(bodies + 1); }
    };
    Solver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // The shape of a body with no solid colliders of its own.
    btEmptyShape empty;
    // The sphere of overlap queries.
    btSphereShape probeShape{1.0f};
    btCollisionObject probe;
};

PhysicsWorld::PhysicsWorld(Engine&) : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0.0f, kGravity, 0.0f));
    // Colliders that stand still cost nothing per step: the sync updates the ones whose transforms moved.
    bullet_->world.setForceUpdateAllAabbs(false);
    // Moved entries meet the rest in one pass over the trees as the step pairs them, not each in two
    // searches of its own as it moves: the same pairs, for much less when hundreds move at once.
    bullet_->broadphase.m_deferedcollide = true;
    // No body sets a swept-sphere threshold, so Bullet's continuous mode would only stretch each moving
    // body's bounds over where it will be after the step: pairs a step early, whose contacts the discrete
    // test finds no sooner, at the price of a second placement and bounds for every body in every step.
    bullet_->world.getDispatchInfo().m_useContinuous = false;
    bullet_->probe.setCollisionShape(&bullet_->probeShape);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty: the engine tears its scenes down before its subsystems.
    for (Collider* collider : colliders_) {
        Unplace(*collider);
        collider->body_ = nullptr;
        collider->world_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        TakeOutOfBullet(*body);
        body->colliders_.clear();
        body->world_ = nullptr;
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() {
    return bullet_->world;
}

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(bullet_->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    bullet_->world.setGravity(ToBullet(gravity));
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !IsFinite(origin) || !IsFinite(direction)) {
        return false;
    }
    const float reach = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * (reach / length));
    ClosestColliderRay ray(static_cast<unsigned>(layerMask));
    bullet_->world.rayTest(from, to, ray);
    Collider* collider = ray.HitCollider();
    if (collider == nullptr) {
        return false;
    }
    Rigidbody* body = collider->body_;
    hit.collider = Ref<Collider>(collider);
    hit.rigidbody = Ref<Rigidbody>(body);
    hit.gameObject = Ref<GameObject>(body != nullptr ? body->GetGameObject() : collider->GetGameObject());
    hit.point = ToGlm(from.lerp(to, ray.m_closestHitFraction));
    const btVector3& normal = ray.Normal();
    hit.normal = normal.fuzzyZero() ? glm::vec3(0.0f) : ToGlm(normal.normalized());
    hit.distance = ray.m_closestHitFraction * reach;
    return true;
}

List<Ref<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask) const {
    List<Ref<Collider>> found;
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !IsFinite(center)) {
        return found;
    }
    bullet_->probeShape.setUnscaledRadius(radius);
    bullet_->probe.setWorldTransform(Frame(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    OverlapCollector collector(bullet_->probe, static_cast<unsigned>(layerMask), found);
    bullet_->world.contactTest(&bullet_->probe, collector);
    return found;
}

void PhysicsWorld::AfterFixedStep() {
    SyncTransforms();
    bullet_->world.stepSimulation(Clock::kFixedStep, 0);
    WriteBack();
    contacts_.Collect(bullet_->dispatcher);
    contacts_.Dispatch();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.world_ != nullptr) {
        return;
    }
    KeepRoom();
    collider.world_ = this;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    watched_.push_back({&collider.GetTransform(), 0});
    if (!collider.object_ || collider.reused_) {
        if (collider.object_) {
            // A pooled copy's object is made again in its own memory, as good as new.
            std::destroy_at(collider.object_.get());
            std::construct_at(collider.object_.get());
        } else {
            collider.object_ = std::make_unique<btCollisionObject>();
        }
        collider.reused_ = false;
        collider.object_->setUserPointer(&collider);
        collider.object_->setUserIndex(kColliderTag);
    }
    // Its dimensions, scale or body may have changed while it was out: a shape that can take its new
    // dimensions in place does, any other is made again.
    if (collider.shape_ && !collider.Refit(*collider.shape_, collider.shapeScale_)) {
        collider.shape_.reset();
    }
    Attach(collider, FindBody(collider));
    Place(collider);
    if (collider.placement_ == Collider::Placement::InBody) {
        RefreshBody(*collider.body_);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    Rigidbody* body = collider.body_;
    const bool wasInBody = collider.placement_ == Collider::Placement::InBody;
    Unplace(collider);
    Attach(collider, nullptr);
    if (wasInBody) {
        RefreshBody(*body);
    }
    watched_[static_cast<std::size_t>(collider.slot_)] = watched_.back();
    watched_.pop_back();
    LeaveSlot(colliders_, collider);
    contacts_.Forget(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    const bool wasInBody = collider.placement_ == Collider::Placement::InBody;
    Unplace(collider);
    collider.shape_.reset();
    Place(collider);
    if (wasInBody || collider.placement_ == Collider::Placement::InBody) {
        RefreshBody(*collider.body_);
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.world_ != nullptr) {
        return;
    }
    KeepRoom();
    body.world_ = this;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    if (!body.body_ || body.reused_) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &bullet_->empty);
        if (body.body_) {
            // A pooled copy's body is made again in its own memory, as good as new; its compound is empty,
            // since every collider left it as it went out of the world.
            std::destroy_at(body.body_.get());
            std::construct_at(body.body_.get(), info);
        } else {
            // No tree over the children: a body has a few colliders, and the tree allocates for each one.
            body.compound_ = std::make_unique<btCompoundShape>(false);
            body.body_ = std::make_unique<btRigidBody>(info);
        }
        body.reused_ = false;
        body.body_->setUserPointer(&body);
        body.body_->setUserIndex(kBodyTag);
        // Bodies never sleep: a sleeping body would not notice scenery that moves or goes away under it.
        body.body_->forceActivationState(DISABLE_DEACTIVATION);
        body.ApplyConstraints();
    }
    Teleport(body, Pose::Of(body.GetTransform()));
    body.body_->setLinearVelocity(btVector3(0, 0, 0));
    body.body_->setAngularVelocity(btVector3(0, 0, 0));
    // Colliders already in the world below this object whose nearest body this now is.
    moving_.clear();
    body.GetGameObject().GetComponentsInChildren<Collider>(moving_);
    for (Collider* collider : moving_) {
        if (collider->world_ == this && collider->body_ != &body && FindBody(*collider) == &body) {
            Reattach(*collider);
        }
    }
    RefreshBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    TakeOutOfBullet(body);
    moving_.assign(body.colliders_.begin(), body.colliders_.end());
    body.colliders_.clear();
    LeaveSlot(bodies_, body);
    // Its colliders go to the next body up, or stand alone; those going out of the world with it (their
    // object is leaving) just leave the body.
    for (Collider* collider : moving_) {
        Unplace(*collider);
        collider->body_ = nullptr;
        const GameObject& object = collider->GetGameObject();
        if (!object.ActiveInHierarchy() || object.IsBeingDestroyed()) {
            continue;
        }
        collider->shape_.reset();
        Attach(*collider, FindBody(*collider));
        Place(*collider);
        if (collider->placement_ == Collider::Placement::InBody) {
            RefreshBody(*collider->body_);
        }
    }
}

void PhysicsWorld::ForgetBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    TakeOutOfBullet(body);
    for (Collider* collider : body.colliders_) {
        Unplace(*collider);
        collider->body_ = nullptr;
    }
    body.colliders_.clear();
    LeaveSlot(bodies_, body);
}

void PhysicsWorld::TakeOutOfBullet(Rigidbody& body) {
    if (body.inWorld_) {
        bullet_->world.removeRigidBody(body.body_.get());
        body.inWorld_ = false;
    }
}

template <class T>
void PhysicsWorld::LeaveSlot(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[static_cast<std::size_t>(item.slot_)] = last;
    last->slot_ = item.slot_;
    list.pop_back();
    item.slot_ = -1;
    item.world_ = nullptr;
}

void PhysicsWorld::ChangeBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    // Mesh colliders change shape with the switch, so every shape is made again.
    for (Collider* collider : body.colliders_) {
        Unplace(*collider);
        collider->shape_.reset();
    }
    if (!body.isKinematic_) {
        Teleport(body, Pose::Of(body.GetTransform()));
        body.body_->setLinearVelocity(btVector3(0, 0, 0));
        body.body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    for (Collider* collider : body.colliders_) {
        Place(*collider);
    }
    RefreshBody(body);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (!body.body_) {
        return;
    }
    btRigidBody& rigid = *body.body_;
    // A body that stays in the world keeps its broadphase entry: only the pairs made for its old shape go.
    const bool stays = body.inWorld_ && body.world_ == this && !body.isKinematic_;
    if (stays) {
        ForgetPairs(rigid);
    } else if (body.inWorld_) {
        bullet_->world.removeRigidBody(&rigid);
        body.inWorld_ = false;
    }
    const float mass = std::max(body.mass_, Rigidbody::kMinMass);
    btVector3 inertia(0, 0, 0);
    if (body.compound_->getNumChildShapes() > 0) {
        // One collider at the body's origin is the body's shape itself: a compound around it would cost a
        // level in every test and make Bullet allocate per pair. The inertia stays the compound's either way.
        const bool alone = body.compound_->getNumChildShapes() == 1 &&
                           body.compound_->getChildTransform(0) == btTransform::getIdentity();
        rigid.setCollisionShape(alone ? body.compound_->getChildShape(0) : body.compound_.get());
        body.compound_->calculateLocalInertia(mass, inertia);
    } else {
        // A body of triggers only (or none) still falls and turns, as a small ball would.
        rigid.setCollisionShape(&bullet_->empty);
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    // A body that turns alike about every axis (a ball) feels no gyroscopic torque: Bullet's solve for it
    // would come to nothing at some cost per step.
    const bool even = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    rigid.setFlags(even ? rigid.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                        : rigid.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    if (body.useGravity_) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    if (stays) {
        // What adding it to the world would do: the world's gravity, and its bounds for the new shape.
        if (body.useGravity_) {
            rigid.setGravity(bullet_->world.getGravity());
        }
        bullet_->world.updateSingleAabb(&rigid);
    } else if (body.world_ == this && !body.isKinematic_) {
        bullet_->world.addRigidBody(&rigid, kDynamicGroup, kAllGroups);
        body.inWorld_ = true;
    }
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        for (int i = 1; i < object.ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(&object.ComponentAt(i));
            if (body != nullptr && body->world_ == this) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Reattach(Collider& collider) {
    Rigidbody* previous = collider.body_;
    const bool wasInBody = collider.placement_ == Collider::Placement::InBody;
    Unplace(collider);
    collider.shape_.reset();
    Attach(collider, FindBody(collider));
    Place(collider);
    if (wasInBody) {
        RefreshBody(*previous);
    }
    if (collider.placement_ == Collider::Placement::InBody) {
        RefreshBody(*collider.body_);
    }
}

void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    if (collider.body_ == body) {
        return;
    }
    if (collider.body_ != nullptr) {
        std::erase(collider.body_->colliders_, &collider);
    }
    collider.body_ = body;
    if (body != nullptr) {
        body->colliders_.push_back(&collider);
    }
}

void PhysicsWorld::Place(Collider& collider) {
    Rigidbody* body = collider.body_;
    const bool inBody = body != nullptr && !body->isKinematic_ && !collider.isTrigger_;
    // In a body, the collider's placement in the body's object; alone, in the world.
    const Pose pose = Pose::Of(collider.GetTransform(), inBody ? &body->GetTransform() : nullptr);
    const glm::vec3 bodyScale = inBody ? Pose::Of(body->GetTransform()).scale : glm::vec3(1.0f);
    const glm::vec3 scale = bodyScale * pose.scale;
    if (!collider.shape_ || scale != collider.shapeScale_) {
        collider.shape_.reset();
        collider.shape_ = collider.MakeShape(scale);
        collider.shapeScale_ = scale;
        if (collider.shape_) {
            collider.shape_->setUserPointer(&collider);
        }
    }
    if (!collider.shape_) {
        return;
    }
    collider.pose_ = pose;
    collider.seenStamp_ = collider.GetTransform().MoveStamp();
    if (collider.slot_ >= 0) {
        watched_[static_cast<std::size_t>(collider.slot_)].seen = collider.seenStamp_;
    }
    if (inBody) {
        const Pose inBodyFrame{bodyScale * pose.position, pose.rotation, pose.scale};
        body->compound_->addChildShape(ShapeFrame(inBodyFrame, scale, collider.LocalCenter()),
                                       collider.shape_.get());
        collider.placement_ = Collider::Placement::InBody;
        return;
    }
    btCollisionObject& object = *collider.object_;
    const bool trigger = collider.isTrigger_;
    object.setCollisionShape(collider.shape_.get());
    object.setWorldTransform(ShapeFrame(pose, scale, collider.LocalCenter()));
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    bullet_->world.addCollisionObject(&object, trigger ? kTriggerGroup : kStaticGroup,
                                      trigger ? kAllGroups : kAllGroups & ~kStaticGroup);
    // Triggers look for company every step; colliders that stand still are left alone until they move.
    object.forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    collider.placement_ = Collider::Placement::Alone;
}

void PhysicsWorld::Unplace(Collider& collider) {
    switch (collider.placement_) {
        case Collider::Placement::Alone:
            bullet_->world.removeCollisionObject(collider.object_.get());
            break;
        case Collider::Placement::InBody: {
            Rigidbody& body = *collider.body_;
            // A body whose shape this is drops its pairs and holds no shape until RefreshBody gives it its
            // new one, so that Bullet never holds a pair made for a shape that is gone.
            if (body.body_->getCollisionShape() == collider.shape_.get()) {
                if (body.inWorld_) {
                    ForgetPairs(*body.body_);
                }
                body.body_->setCollisionShape(&bullet_->empty);
            }
            body.compound_->removeChildShape(collider.shape_.get());
            break;
        }
        case Collider::Placement::Outside:
            break;
    }
    collider.placement_ = Collider::Placement::Outside;
}

void PhysicsWorld::ForgetPairs(btRigidBody& rigid) {
    bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(),
                                                                       &bullet_->dispatcher);
}

void PhysicsWorld::Teleport(Rigidbody& body, const Pose& pose) {
    const btTransform frame = Frame(pose.position, pose.rotation);
    body.body_->setWorldTransform(frame);
    body.body_->setInterpolationWorldTransform(frame);
    body.pose_ = pose;
    body.seenStamp_ = body.GetTransform().MoveStamp();
}

void PhysicsWorld::KeepRoom() {
    const std::size_t colliders = Collider::Existing();
    const std::size_t bodies = Rigidbody::Existing();
    if (colliders <= colliderRoom_ && bodies <= bodyRoom_) {
        return;
    }
    // Doubling, so that making copies one at a time does not move the lists each time.
    const auto grown = [](std::size_t needed, std::size_t room) {
        return needed > room ? std::max(needed, 2 * room) : room;
    };
    colliderRoom_ = grown(colliders, colliderRoom_);
    bodyRoom_ = grown(bodies, bodyRoom_);
    colliders_.reserve(colliderRoom_);
    watched_.reserve(colliderRoom_);
    bodies_.reserve(bodyRoom_);
    strays_.reserve(colliderRoom_);
    moving_.reserve(colliderRoom_);
    // Each collider standing alone is one collision object, each body one; the island search keeps an entry
    // for each, and holds on to the room it is given.
    const int objects = static_cast<int>(colliderRoom_ + bodyRoom_);
    bullet_->world.getCollisionObjectArray().reserve(objects);
    bullet_->world.getSimulationIslandManager()->getUnionFind().allocate(objects);
    bullet_->solver.ReserveBodies(static_cast<int>(bodyRoom_));
}

void PhysicsWorld::SyncTransforms() {
    // Colliders taken out from under their body by a new parent find their body again.
    strays_.clear();
    for (Rigidbody* body : bodies_) {
        for (Collider* collider : body->colliders_) {
            // A new parent moves the transform, so an unmoved one is where it was.
            if (collider->GetTransform().MoveStamp() != collider->seenStamp_ &&
                !collider->GetTransform().IsChildOf(body->GetTransform())) {
                strays_.push_back(collider);
            }
        }
    }
    for (Collider* collider : strays_) {
        Reattach(*collider);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const std::uint64_t stamp = watched_[i].transform->MoveStamp();
        if (stamp == watched_[i].seen) {
            continue;
        }
        watched_[i].seen = stamp;
        Collider& collider = *colliders_[i];
        // Colliders in a body follow it below; those outside the world have nothing to move.
        if (collider.placement_ != Collider::Placement::Alone) {
            continue;
        }
        const Pose pose = Pose::Of(collider.GetTransform());
        if (pose.scale != collider.shapeScale_) {
            RebuildCollider(collider);
        } else {
            if (!pose.SamePlace(collider.pose_)) {
                collider.object_->setWorldTransform(ShapeFrame(pose, pose.scale, collider.LocalCenter()));
                bullet_->world.updateSingleAabb(collider.object_.get());
                collider.pose_ = pose;
            }
            collider.seenStamp_ = collider.GetTransform().MoveStamp();
        }
    }
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) {
            continue;
        }
        const Transform& transform = body->GetTransform();
        body->stepVelocity_ = ToGlm(body->body_->getLinearVelocity());
        if (transform.MoveStamp() == body->seenStamp_) {
            // Nothing in the body moved: its colliders are below its transform, which would have moved too.
            continue;
        }
        const Pose pose = Pose::Of(transform);
        // A transform moved by game code since the last step takes the body along.
        if (!pose.SamePlace(body->pose_)) {
            Teleport(*body, pose);
        }
        body->seenStamp_ = transform.MoveStamp();
        bool reshaped = false;
        for (Collider* collider : body->colliders_) {
            if (collider->placement_ != Collider::Placement::InBody ||
                collider->GetTransform().MoveStamp() == collider->seenStamp_) {
                continue;
            }
            const Pose inBody = Pose::Of(collider->GetTransform(), &transform);
            if (!inBody.SamePlace(collider->pose_) || pose.scale * inBody.scale != collider->shapeScale_) {
                Unplace(*collider);
                Place(*collider);
                reshaped = true;
            } else {
                collider->seenStamp_ = collider->GetTransform().MoveStamp();
            }
        }
        if (reshaped) {
            RefreshBody(*body);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) {
            continue;
        }
        const btTransform& frame = body->body_->getWorldTransform();
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(ToGlm(frame.getOrigin()), ToGlm(frame.getRotation()));
        body->pose_ = Pose::Of(transform);
        body->seenStamp_ = transform.MoveStamp();
    }
}

}  // namespace vantage
