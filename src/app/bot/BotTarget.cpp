/*
 * Sorts scene objects into kinds of target and tells whether they are still worth a shot. Of
 * decides the kind from an object's tag and component, and Collect runs the candidates it finds
 * through Of, Live and the rules in turn. Live and Centre read the game's components at each call,
 * so a target kept over many frames follows the current state. Live looks up the component by kind
 * without testing for it, and so relies on the checks made in Of.
 */
#include "app/bot/BotTarget.h"

#include <algorithm>

#include "app/bot/BotRules.h"
#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "practice/TrainingTarget.h"
#include "shooting/Exploded.h"
#include "shooting/HitPart.h"
#include "shooting/HitPartZombie.h"
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"
#include "shooting/TargetHitPart.h"
#include "zombies/Zombie.h"

namespace vantage {

namespace {
// How soon a soldier on a vehicle must die: the wreck is destroyed with whoever still sits on it.
int RiderUrgency(const AiController& soldier) {
    // The game manager and its level data must exist by now; neither is tested.
    const LevelData& mission = *MyGameManager::Instance->LD;
    // The vehicle is looked for exactly two levels up: soldier, seat, vehicle. A soldier with no
    // such grandparent, or one that is no ObjectMoverAI, gets 0.
    const Ref<Transform> seat = soldier.GetTransform().Parent();
    const Ref<Transform> vehicleObject = seat ? seat->Parent() : Ref<Transform>();
    const Ref<ObjectMoverAI> vehicle =
        vehicleObject ? vehicleObject->GetComponent<ObjectMoverAI>() : Ref<ObjectMoverAI>();
    if (!vehicle) {
        return 0;
    }
    // A disabled first collider marks the wreck. With an empty list or a null first entry the
    // vehicle counts as whole.
    const bool wrecked = !vehicle->OwnCols.Empty() && vehicle->OwnCols[0] && !vehicle->OwnCols[0]->Enabled();
    if (wrecked) {
        return 2;
    }
    // The whole && chain is the condition, so 1 needs all three parts to hold.
    return mission.HasParent && vehicle->FreezeRot && !vehicle->Switchable ? 1 : 0;
}

// A barrel is worth a shot when its blast would take more than the one soldier a bullet takes.
constexpr int kSoldiersWorthABlast = 2;

int SoldiersInBlast(const Exploded& barrel) {
    // A soldier may have several zones in the sphere, so each is remembered and counted once:
    // three zones of one soldier and one of another make 2.
    std::vector<const AiController*> caught;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(barrel.GetTransform().Position(), barrel.radius)) {
        const Ref<HitPart> zone = collider ? collider->GetComponent<HitPart>() : Ref<HitPart>();
        const AiController* soldier = zone ? zone->AC.Get() : nullptr;
        if (soldier != nullptr && soldier->IsThisShooter && soldier->CurrentHealth > 0 &&
            std::find(caught.begin(), caught.end(), soldier) == caught.end()) {
            caught.push_back(soldier);
        }
    }
    return static_cast<int>(caught.size());
}

// The component type only serves to find objects. The callback gets the object itself, and Of then
// settles the kind by tag, so a mover not tagged "Car" does not become a vehicle through this
// search.
template <class T, class Add>
void AddEach(const GameObject& root, const Add& add) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found);
    for (T* component : found) {
        add(component->GetGameObject());
    }
}
}  // namespace

std::optional<BotTarget> BotTarget::Of(GameObject& object) {
    if (object.CompareTag("Enemy")) {
        const Ref<HitPart> zone = object.GetComponent<HitPart>();
        if (!zone || !zone->AC || zone->AC->IsThisCiv) {
            return std::nullopt;
        }
        // The urgency is worked out now and stored. A kept target holds this value until it is
        // classified again, unlike what Live reports.
        return BotTarget{.kind = Kind::Zone,
                         .object = object,
                         .head = zone->IsHead,
                         .runner = zone->AC->IsBossStopper,
                         .urgency = RiderUrgency(*zone->AC)};
    }
    if (object.CompareTag("SEnemy") && object.GetComponent<StaticEnemy>()) {
        return BotTarget{.kind = Kind::Static, .object = object};
    }
    if (object.CompareTag("Exploder")) {
        const Ref<Exploded> barrel = object.GetComponent<Exploded>();
        // Exp must be set because Live reads it without a test. A barrel that fails here matches
        // no later tag and ends as nullopt.
        if (barrel && barrel->Exp && !barrel->JustExploder && !barrel->JustPowerUp) {
            return BotTarget{.kind = Kind::Blast, .object = object};
        }
    }
    if (object.CompareTag("PracticeTarget")) {
        const Ref<TargetHitPart> zone = object.GetComponent<TargetHitPart>();
        if (zone && zone->TT) {
            return BotTarget{.kind = Kind::Practice, .object = object, .head = zone->IsHead};
        }
    }
    if (object.CompareTag("ZombieHit")) {
        const Ref<HitPartZombie> zone = object.GetComponent<HitPartZombie>();
        if (zone && zone->AC) {
            return BotTarget{.kind = Kind::Zombie, .object = object, .head = zone->IsHead};
        }
    }
    if (object.CompareTag("Car")) {
        // Only a helicopter's wreck is a kill; a car is worn down for nothing, or is the player's own.
        const Ref<ObjectMoverAI> vehicle = object.GetComponent<ObjectMoverAI>();
        if (vehicle && vehicle->IsHeli) {
            return BotTarget{.kind = Kind::Vehicle, .object = object};
        }
    }
    return std::nullopt;
}

void BotTarget::Collect(const Scene& scene, const BotRules& rules, std::vector<BotTarget>& out) {
    out.clear();
    const auto add = [&](GameObject& object) {
        const std::optional<BotTarget> target = Of(object);
        // Of also accepts the dead and the broken, so Live has to sift them out here.
        if (target && target->Live() && rules.Allows(*target)) {
            out.push_back(*target);
        }
    };
    // Inactive branches (the other missions and arenas) are passed over whole.
    for (const GameObject* root : scene.Roots()) {
        AddEach<HitPart>(*root, add);
        AddEach<StaticEnemy>(*root, add);
        AddEach<ObjectMoverAI>(*root, add);
        AddEach<Exploded>(*root, add);
        AddEach<TargetHitPart>(*root, add);
        AddEach<HitPartZombie>(*root, add);
    }
}

bool BotTarget::Live() const {
    // A target made by default, or one whose object is gone, has no object and is simply not live.
    const GameObject* self = object.Get();
    if (self == nullptr || !self->ActiveInHierarchy()) {
        return false;
    }
    switch (kind) {
        case Kind::Zone: {
            const HitPart& zone = *self->GetComponent<HitPart>();
            // The soldier is tested again, as the zone may have lost him since it was classified.
            return zone.AC && zone.AC->CurrentHealth > 0;
        }
        case Kind::Static: {
            const StaticEnemy& target = *self->GetComponent<StaticEnemy>();
            return !target.DeadAlready && target.OwnCollider && target.OwnCollider->Enabled();
        }
        case Kind::Vehicle: {
            const ObjectMoverAI& vehicle = *self->GetComponent<ObjectMoverAI>();
            // With Health at 5 the vehicle is live at counts 0 to 4 and a wreck from 5 on.
            return vehicle.bulletCount < vehicle.Health;
        }
        case Kind::Blast: {
            // The blast shows when it goes off, once.
            const Exploded& barrel = *self->GetComponent<Exploded>();
            // The soldiers are counted anew at each call, so a barrel stops being a target once
            // fewer than two living ones remain in its radius. The cheap test comes first and
            // spares the sphere query.
            return !barrel.Exp->ActiveSelf() && SoldiersInBlast(barrel) >= kSoldiersWorthABlast;
        }
        case Kind::Practice:
            // A hit target stays up a moment with its cheer; the next one is already showing.
            return !self->GetComponent<TargetHitPart>()->TT->GotShot;
        case Kind::Zombie:
            return !self->GetComponent<HitPartZombie>()->AC->IsDead();
    }
    return false;
}

glm::vec3 BotTarget::Centre() const {
    // The object must still exist, so callers check Live first or have just found the target.
    const GameObject& self = *object;
    glm::vec3 local(0.0f);
    // The first collider found in the order box, capsule, sphere gives the centre; with none of
    // them the object's own origin is used.
    if (const Ref<BoxCollider> box = self.GetComponent<BoxCollider>()) {
        local = box->Center();
    } else if (const Ref<CapsuleCollider> capsule = self.GetComponent<CapsuleCollider>()) {
        local = capsule->Center();
    } else if (const Ref<SphereCollider> sphere = self.GetComponent<SphereCollider>()) {
        local = sphere->Center();
    }
    // The centre is in the object's local space: (0, 1, 0) on an unrotated, unscaled object at (5,
    // 0, 2) becomes (5, 1, 2).
    return self.GetTransform().TransformPoint(local);
}

}  // namespace vantage
