/*
 * Runs a zombie from its spawn to its removal. Start fixes goal, speed and bite distance by the
 * form of the mode; Update walks until the goal is near and then starts the attack animation,
 * which calls HitPLayer. ApplyDamage ends this by gunfire or blast, and after gunfire ResetTrigger
 * asks for a replacement. CanRun gates the walk, and DeadAlready keeps a death from being handled
 * twice.
 */
#include "zombies/Zombie.h"

#include <glm/geometric.hpp>

#include "enemies/EnemyBody.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "zombies/PrisonerInZombie.h"

namespace vantage {

namespace {
constexpr int kZombieFullHealth = 100;
// A rifle-form zombie aims up to two units to the side of the player and bites from three units away.
constexpr float kRifleSpeed = 1.0f;
constexpr int kRifleAttackDistance = 3;
constexpr float kPrisonerSpeed = 0.5f;
constexpr int kPrisonerAttackDistance = 1;
constexpr float kReplacementDelay = 0.25f;
constexpr float kBodyRemovalDelay = 3.0f;
}  // namespace

VANTAGE_COMPONENT(Zombie);

Zombie::Zombie() : CurrentHealth(kZombieFullHealth), zombieAttackDistance(1) {}

// The goal is taken once: a zombie does not follow a goal that moves later.
void Zombie::Start() {
    MyGameManager& manager = *MyGameManager::Instance;
    if (manager.LD->IsRiffle) {
        // The integer Range leaves out its upper bound, so the offset along x is -2, -1, 0 or 1.
        const int offset = Random::Range(-2, 2);
        TargetPos = manager.PlayerCharacter->GetTransform().Position() +
                    glm::vec3(static_cast<float>(offset), 0.0f, 0.0f);
        speed = kRifleSpeed;
        zombieAttackDistance = kRifleAttackDistance;
    } else {
        // MyIndex serves as prisoner number here and as template number in ResetTrigger, so both
        // lists must keep the same order.
        TargetPos = manager.LD->PWMD.Enemies[MyIndex]->GetTransform().Position();
        speed = kPrisonerSpeed;
        zombieAttackDistance = kPrisonerAttackDistance;
    }
}

void Zombie::Update() {
    if (!CanRun) {
        return;
    }
    Transform& self = GetTransform();
    // The distance is tested before the step. In the rifle form a goal 10 units off is approached
    // at 1 unit a second until less than 3 remain, which takes about 7 seconds.
    if (glm::distance(self.Position(), TargetPos) < static_cast<float>(zombieAttackDistance)) {
        AttackNow();
        // Nothing in this class sets CanRun again, so the zombie stays where it first attacked and
        // AttackNow runs once.
        CanRun = false;
        return;
    }
    self.LookAt(TargetPos);
    self.SetPosition(Mathf::MoveTowards(self.Position(), TargetPos, Time::DeltaTime() * speed));
}

void Zombie::AttackNow() {
    Anim->SetBool("Shoot", true);
}

void Zombie::HitPLayer() {
    MyGameManager& manager = *MyGameManager::Instance;
    if (manager.LD->IsRiffle) {
        manager.ZombieDamageEffect();
    } else {
        // A dead prisoner ignores further bites, so the attack animation may keep looping.
        manager.LD->PWMD.Enemies[MyIndex]->GetComponent<PrisonerInZombie>()->GetHit();
    }
}

void Zombie::ApplyDamage(int Damage) {
    // DeadAlready is tested first: a hit on a body awaiting removal must not count a second kill
    // or call a second replacement.
    if (DeadAlready || EnemyBody::SurvivesHit(CurrentHealth, Damage, *Anim)) {
        return;
    }
    CanRun = false;
    DeadAlready = true;
    Anim->SetBool("Shoot", false);
    MyGameManager& manager = *MyGameManager::Instance;
    manager.ZombieKillStatus();
    if (Damage == kBlastDamage) {
        // No replacement: in zombie mode the blast itself starts a new wave.
        manager.CreateSkeleton(GetTransform());
        Destroy(GetGameObject());
        return;
    }
    Anim->SetInteger("DeadNo", Random::Range(1, 4));
    // This delay must stay shorter than the removal delay below, 0.25 against 3 seconds, or the
    // zombie would be gone before it could ask for its replacement.
    Invoke("ResetTrigger", kReplacementDelay);
    Destroy(GetGameObject(), kBodyRemovalDelay);
}

void Zombie::ResetTrigger() {
    Anim->SetInteger("DeadNo", 0);
    MyGameManager& manager = *MyGameManager::Instance;
    if (manager.LD->IsRiffle) {
        manager.ActiveNextZombie();
    } else {
        // The same template number gives a replacement that goes for the same prisoner.
        manager.ActiveNumberZombie(MyIndex);
    }
}

void Zombie::Celebrate() {
    // A body stays subscribed until it is removed, so the dead have to be left out here.
    if (!DeadAlready) {
        EnemyBody::Celebrate(*Anim);
    }
}

void Zombie::OnEnable() {
    MyGameManager::Instance->PlayerDied.Add(*this, &Zombie::Celebrate);
}

void Zombie::OnDisable() {
    // At a scene unload the manager may be gone already, and its lists with it.
    if (MyGameManager::Instance) {
        MyGameManager::Instance->PlayerDied.Remove(*this, &Zombie::Celebrate);
    }
}

}  // namespace vantage
