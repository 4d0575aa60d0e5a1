#include "shooting/Exploded.h"

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shooting/HitPart.h"
#include "shooting/HitPartZombie.h"

namespace vantage {

namespace {
// What is left of a spent bomb or power-up goes this long after it went off.
constexpr float kRemainsLifetime = 2.0f;
// Aiming the push from below the blast throws bodies up as well as away.
constexpr float kBlastLift = 3.0f;
}  // namespace

VANTAGE_COMPONENT(Exploded);

void Exploded::ExplodeWithForce() {
    if (Bomb) {
        Bomb->SetActive(false);
        Destroy(GetGameObject(), kRemainsLifetime);
    } else if (JustPowerUp) {
        Destroy(GetGameObject(), kRemainsLifetime);
    }
    if (Ref<MeshRenderer> look = GetComponent<MeshRenderer>()) {
        look->SetMaterial(BurntMat);
    }
    Exp->SetActive(true);
    if (JustPowerUp) {
        UsePowerUp();
    } else {
        Blast();
    }
}

void Exploded::UsePowerUp() {
    if (Once) {
        return;
    }
    MyGameManager& manager = *MyGameManager::Instance;
    if (manager.LD->IsRiffle) {
        manager.PlayerGotPower();
    } else {
        manager.RevivePrisoner();
    }
    if (Ref<MeshRenderer> look = GetComponent<MeshRenderer>()) {
        look->SetEnabled(false);
    }
    Once = true;
}

void Exploded::Blast() {
    // A burnt prop shot again only flares: the rifle's fire on it would otherwise blast, and in zombie mode
    // bring a wave, at every bullet.
    if (Once) {
        return;
    }
    Once = true;
    MyGameManager& manager = *MyGameManager::Instance;
    const glm::vec3 centre = GetTransform().Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius)) {
        if (Ref<Rigidbody> body = collider->GetComponent<Rigidbody>()) {
            body->SetKinematic(false);
            body->AddExplosionForce(power, centre, radius, kBlastLift, ForceMode::Impulse);
        }
        if (JustExploder) {
            continue;
        }
        if (Ref<HitPart> part = collider->GetComponent<HitPart>()) {
            manager.Dirc = collider->GetTransform().Position() - centre;
            part->GotExploded();
        } else if (Ref<HitPartZombie> zone = collider->GetComponent<HitPartZombie>()) {
            manager.Dirc = collider->GetTransform().Position() - centre;
            zone->GotExploded();
        }
    }
    // In zombie mode every blast brings a further wave, whether or not it caught a zombie.
    if (manager.LD->IsZombieMode) {
        manager.LD->CreateZombieWave();
    }
}

}  // namespace vantage
