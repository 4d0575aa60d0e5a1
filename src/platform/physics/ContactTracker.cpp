/*
 * Turns the contact points Bullet holds after a step into one record per collider pair, compares
 * them with the pairs of the step before, and tells both sides of each new pair. Collect fills
 * entered_ and makes this step's pairs the previous ones; Dispatch then walks entered_, so the two
 * run in that order after each step. Pairs are kept as ids packed into 64-bit keys, not as
 * pointers, because a hook may destroy what a pointer refers to. The key lists stay sorted, which
 * the search for a known pair relies on.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/core/GameObject.h"
#include "platform/core/HookRunner.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace vantage {

namespace {

// The slot fills the upper half and the generation the lower: slot 3, generation 2 gives
// 0x0000000300000002. IdOf undoes this, so the two must change together.
std::uint64_t KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    return (static_cast<std::uint64_t>(id.slot) << 32) | id.generation;
}

ObjectId IdOf(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
}

// Null once the collider is destroyed.
Collider* FindCollider(std::uint64_t key) {
    // The cast is unchecked, so the key must have come from KeyOf on a collider.
    return static_cast<Collider*>(Object::Find(IdOf(key)));
}

bool IsLive(const Collider* collider) {
    return collider != nullptr && collider->IsInWorld();
}

// Every component but the transform of the object, each looked up again after the previous hook, which
// may have destroyed the object or added components. `call` says whether to go on.
template <class F>
void SendToObject(ObjectId target, F&& call) {
    for (int i = 1;; ++i) {
        auto* object = static_cast<GameObject*>(Object::Find(target));
        if (object == nullptr || i >= object->ComponentCount() || !call(object->ComponentAt(i))) {
            return;
        }
    }
}

// The hooks go to the collider's own object and, when it is another one, to its body's object.
template <class F>
void SendToCollider(const Collider& self, F&& call) {
    // Both ids are read before the first hook runs, since a hook may destroy self or its body.
    const ObjectId own = self.GetGameObject().Id();
    const Rigidbody* body = self.AttachedRigidbody().Get();
    const ObjectId bodyObject = body != nullptr ? body->GetGameObject().Id() : own;
    SendToObject(own, call);
    if (bodyObject != own) {
        SendToObject(bodyObject, call);
    }
}

}  // namespace

ContactTracker::ContactTracker() {
    touches_.reserve(256);
    entered_.reserve(64);
    touching_.reserve(256);
    previous_.reserve(256);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold.getNumContacts();
        if (points == 0) {
            continue;
        }
        // The smallest distance is the deepest: of 0.01, -0.03 and -0.01 the second point is
        // taken.
        int deepest = 0;
        for (int p = 1; p < points; ++p) {
            if (manifold.getContactPoint(p).getDistance() < manifold.getContactPoint(deepest).getDistance()) {
                deepest = p;
            }
        }
        const btManifoldPoint& point = manifold.getContactPoint(deepest);
        const Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
        const Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
        // A body's own colliders do not meet each other.
        if (a == nullptr || b == nullptr || a == b || (a->body_ != nullptr && a->body_ == b->body_)) {
            continue;
        }
        Touch touch{{KeyOf(*a), KeyOf(*b)},
                    point.getDistance(),
                    ToGlm(point.m_positionWorldOnA),
                    ToGlm(point.m_positionWorldOnB),
                    ToGlm(point.m_normalWorldOnB)};
        // A pair needs one fixed order to be found again next step, so keys 9 and 4 become 4 and
        // 9. The points swap along, and the normal flips because it now belongs to the other
        // surface.
        if (touch.key.second < touch.key.first) {
            std::swap(touch.key.first, touch.key.second);
            std::swap(touch.pointOnFirst, touch.pointOnSecond);
            touch.normalOnSecond = -touch.normalOnSecond;
        }
        touches_.push_back(touch);
    }
    // One touch per pair (a body's compound makes one contact set per child), its deepest.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.distance < y.distance;
    });
    // Of equal neighbours unique keeps the first, which the sort made the deepest: distances 0.01
    // and -0.02 for one pair leave -0.02.
    touches_.erase(std::unique(touches_.begin(), touches_.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   touches_.end());

    entered_.clear();
    touching_.clear();
    for (const Touch& touch : touches_) {
        // The search works because touches_ is sorted by key and previous_ was filled from it in
        // that order.
        const bool was = std::binary_search(previous_.begin(), previous_.end(), touch.key);
        const bool overlaps = touch.distance <= 0.0f;
        // A new pair 0.01 apart is ignored; at -0.001 it enters; back at 0.01 it stays in without
        // a second entry.
        if (was || overlaps) {
            touching_.push_back(touch.key);
        }
        if (!was && overlaps) {
            entered_.push_back(touch);
        }
    }
    // This comes before any hook runs, so a Forget called from a hook edits the list that the next
    // Collect compares with.
    previous_.swap(touching_);
}

void ContactTracker::Dispatch() {
    for (const Touch& touch : entered_) {
        const Collider* first = FindCollider(touch.key.first);
        const Collider* second = FindCollider(touch.key.second);
        // A hook sent for an earlier pair may have destroyed either collider or taken it out of
        // the world.
        if (!IsLive(first) || !IsLive(second)) {
            continue;
        }
        if (first->IsTrigger() || second->IsTrigger()) {
            SendTrigger(touch.key.first, touch.key.second);
            SendTrigger(touch.key.second, touch.key.first);
        } else {
            SendCollision(touch, true);
            SendCollision(touch, false);
        }
    }
}

// Erasing keeps the remaining pairs in order, so previous_ can still be searched. entered_ is left
// alone because Dispatch may be walking it.
void ContactTracker::Forget(const Collider& collider) {
    const std::uint64_t key = KeyOf(collider);
    std::erase_if(previous_, [key](const Key& pair) { return pair.first == key || pair.second == key; });
}

void ContactTracker::SendTrigger(std::uint64_t self, std::uint64_t other) {
    const Collider* receiver = FindCollider(self);
    if (!IsLive(receiver) || !IsLive(FindCollider(other))) {
        return;
    }
    // The check is repeated before each component, as the hook before it may have ended either
    // collider.
    SendToCollider(*receiver, [self, other](Component& component) {
        Collider* entering = FindCollider(other);
        if (!IsLive(FindCollider(self)) || !IsLive(entering)) {
            return false;
        }
        HookRunner::OnTriggerEnter(component, *entering);
        return true;
    });
}

void ContactTracker::SendCollision(const Touch& touch, bool toFirst) {
    const std::uint64_t self = toFirst ? touch.key.first : touch.key.second;
    const std::uint64_t other = toFirst ? touch.key.second : touch.key.first;
    const Collider* receiver = FindCollider(self);
    Collider* hitter = FindCollider(other);
    if (!IsLive(receiver) || !IsLive(hitter)) {
        return;
    }
    // stepVelocity_ was recorded before the step, so it is the speed of approach and not what the
    // solver left after the impact. A collider without a simulated body counts as still.
    const auto velocity = [](const Collider& c) {
        return c.body_ != nullptr && c.body_->IsSimulated() ? c.body_->stepVelocity_ : glm::vec3(0.0f);
    };
    Collision collision;
    collision.collider = Ref<Collider>(hitter);
    collision.rigidbody = Ref<Rigidbody>(hitter->body_);
    collision.gameObject = hitter->body_ != nullptr ? Ref<GameObject>(hitter->body_->GetGameObject())
                                                    : Ref<GameObject>(hitter->GetGameObject());
    collision.relativeVelocity = velocity(*hitter) - velocity(*receiver);
    collision.contact.point = toFirst ? touch.pointOnSecond : touch.pointOnFirst;
    // The stored normal points from the second toward the first; the second collider needs the
    // opposite one, on the first's surface.
    collision.contact.normal = toFirst ? touch.normalOnSecond : -touch.normalOnSecond;
    collision.contact.separation = touch.distance;
    SendToCollider(*receiver, [self, other, &collision](Component& component) {
        if (!IsLive(FindCollider(self)) || !IsLive(FindCollider(other))) {
            return false;
        }
        HookRunner::OnCollisionEnter(component, collision);
        return true;
    });
}

}  // namespace vantage
