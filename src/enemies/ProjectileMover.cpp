#include "enemies/ProjectileMover.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Mathf.h"
#include "platform/data/Template.h"
#include "platform/data/TypeBuilder.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"

namespace vantage {

namespace {
// A bullet that strikes nothing is gone after this long.
constexpr float kProjectileLifetime = 5.0f;
constexpr int kBulletDamage = 15;
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The effect's own particle system, else its first child's.
float EffectDuration(GameObject& effect) {
    if (Ref<ParticleSystem> own = effect.GetComponent<ParticleSystem>()) {
        return own->Duration();
    }
    return effect.GetTransform().GetChild(0).GetGameObject().GetComponent<ParticleSystem>()->Duration();
}

}  // namespace

VANTAGE_COMPONENT(ProjectileMover);

void ProjectileMover::Start() {
    // Scheduled first, so that faulty scene data cannot leave the bullet flying for ever.
    Destroy(GetGameObject(), kProjectileLifetime);
    rb = GetComponent<Rigidbody>();
    // A bullet never turns: the contact that stops it would otherwise spin it before its impact is placed.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    if (flash) {
        GameObject& copy = Instantiate(flash, GetTransform().Position(), kNoRotation);
        copy.GetTransform().SetRotation(Mathf::LookRotation(GetTransform().Forward()));
        Destroy(copy, EffectDuration(copy));
    }
}

void ProjectileMover::FixedUpdate() {
    if (speed != 0.0f) {
        rb->SetVelocity(GetTransform().Forward() * speed);
    }
}

void ProjectileMover::OnCollisionEnter(const Collision& collision) {
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    speed = 0.0f;
    const ContactPoint& contact = collision.contact;
    const glm::quat impactRotation = Mathf::FromToRotation(glm::vec3(0.0f, 1.0f, 0.0f), contact.normal);
    const glm::vec3 impactPosition = contact.point + contact.normal * hitOffset;

    GameObject& struck = *collision.gameObject;
    if (struck.CompareTag("Player")) {
        MyGameManager& manager = *MyGameManager::Instance;
        if (manager.LD->IsRiffle) {
            Ref<Transform> rig(struck.GetTransform().Parent());
            rig->GetGameObject().GetComponent<FPS_Player>()->ApplyDamage(kBulletDamage, GetTransform());
        } else if (manager.PlayerIsAiming) {
            // A sniper who is not looking through the scope is not hurt.
            struck.GetComponent<PlayerController>()->ApplyDamage(kBulletDamage, GetTransform());
            manager.ShakeCamEffect();
            manager.DamageIndicator(GetTransform());
        }
    }

    if (hit) {
        GameObject& effect = Instantiate(hit, impactPosition, impactRotation);
        Transform& placed = effect.GetTransform();
        if (UseFirePointRotation) {
            placed.SetRotation(GetTransform().Rotation() * Mathf::Euler(0.0f, 180.0f, 0.0f));
        } else if (rotationOffset != glm::vec3(0.0f)) {
            placed.SetRotation(Mathf::Euler(rotationOffset));
        } else {
            placed.LookAt(contact.point + contact.normal);
        }
        Destroy(effect, EffectDuration(effect));
    }

    for (Ref<GameObject>& trail : Detached) {
        if (!trail) {
            continue;
        }
        trail->GetTransform().SetParent(nullptr);
        // A trail set free stops emitting and goes once its last particle has died.
        if (Ref<ParticleSystem> particles = trail->GetComponent<ParticleSystem>()) {
            particles->Stop();
            Destroy(*trail, particles->StartLifetime());
        }
    }
    // Out of the world at once: one bullet makes one impact, even when it meets two colliders in a step.
    GetGameObject().SetActive(false);
    Destroy(GetGameObject());
}

}  // namespace vantage
