/*
 * Runs a mission figure from a few flags: CanRun lets Update walk the Path, and DeadAlready shuts
 * off the later reactions. Start subscribes the figure to the manager's Fired and PlayerDied
 * lists. A shot then makes it stop and face the player, or sends a boss stopper off on its escape,
 * and the player's death makes it dance. ApplyDamage reports the kill, and OnDisable takes the
 * subscriptions back.
 */
#include "enemies/AiController.h"

#include <glm/geometric.hpp>

#include "enemies/EnemyBody.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/Template.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/Haptics.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "shooting/ObjectMoverAI.h"

namespace vantage {

namespace {
// A patrol point counts as reached within this distance.
constexpr float kPatrolArrivalDistance = 1.0f;
// Units per second along the patrol.
constexpr float kPatrolSpeed = 1.0f;
constexpr int kCivilianPenalty = -10;
}  // namespace

VANTAGE_COMPONENT(AiController);

void AiController::Start() {
    MyGameManager& manager = *MyGameManager::Instance;
    if (IsThisShooter) {
        if (OnPetrol) {
            CanRun = true;
            RunLoop = true;
        }
        // Entry 2 is kept for the crossbow; the others draw 0 or 1, since Range leaves out its
        // upper bound.
        bulletPrefab =
            HasCrossBow ? manager.EnemyBulletPrefabs[2] : manager.EnemyBulletPrefabs[Random::Range(0, 2)];
        manager.Fired.Add(*this, &AiController::Attack);
    } else if (IsThisCiv) {
        if (OnPetrol) {
            // StopMoving clears OnPetrol, so this separate flag is what lets Celebrate send a
            // former walker back on its way.
            wasWalker = true;
            CanRun = true;
            RunLoop = true;
        }
        manager.Fired.Add(*this, &AiController::Run);
    }
    Player = manager.Player->GetTransform();
    manager.PlayerDied.Add(*this, &AiController::Celebrate);
}

void AiController::Update() {
    if (!CanRun) {
        return;
    }
    Transform& self = GetTransform();
    // Read before any check of the list, so a figure with CanRun set needs at least one point in
    // Path.
    const glm::vec3 point = Path[currentIndex]->Position();
    if (glm::distance(self.Position(), point) < kPatrolArrivalDistance) {
        // With three points the index goes 0, 1, 2 and back to 0. The figure makes no move in the
        // frame of arrival.
        currentIndex = currentIndex >= Path.Count() - 1 ? 0 : currentIndex + 1;
        return;
    }
    self.LookAt(point);
    self.SetPosition(Mathf::MoveTowards(self.Position(), point, kPatrolSpeed * Time::DeltaTime()));
}

void AiController::Attack() {
    if (DeadAlready) {
        return;
    }
    if (IsBossStopper) {
        // Fired may reach the boss again, and a second routine would move him along the same route
        // at the same time.
        if (once) {
            return;
        }
        once = true;
        StartRoutine(BossEscapeSteps());
        return;
    }
    StopMoving();
    GetTransform().LookAt(Player->Position());
    Anim->SetBool("Shoot", true);
}

void AiController::Run() {
    if (DeadAlready) {
        return;
    }
    StopMoving();
    GetTransform().LookAt(Player->Position());
    Anim->SetBool("Shoot", true);
}

void AiController::PlayGunShot() {
    // Spawned unrotated and then turned: ProjectileMover flies along its own forward axis, so the
    // LookAt below sets the course.
    GameObject& bullet =
        Instantiate(bulletPrefab, BullletSpawnPoint->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bullet.GetTransform().LookAt(ChooseRandomTarget().Position());
}

Transform& AiController::ChooseRandomTarget() {
    return *MyGameManager::Instance->TargetsForEnemy[Random::Range(0, 2)];
}

void AiController::Celebrate() {
    if (DeadAlready) {
        return;
    }
    if (IsThisCiv && wasWalker) {
        OnPetrol = true;
        CanRun = true;
        RunLoop = true;
    }
    EnemyBody::Celebrate(*Anim);
}

void AiController::ApplyDamage(int Damage, bool Headshot) {
    // The order matters: a dead figure stops here before its health is lowered again, so it counts
    // as one kill. From 100 health, a hit of 40 leaves 60 and only causes a flinch.
    if (DeadAlready || EnemyBody::SurvivesHit(CurrentHealth, Damage, *Anim)) {
        return;
    }
    if (Headshot) {
        GetTransform().LookAt(Player->Position());
    }
    StopMoving();
    DeadAlready = true;
    MyGameManager& manager = *MyGameManager::Instance;
    if (IsThisShooter) {
        if (manager.PlayerMoverMission) {
            manager.KillStatusPlayerMover();
        } else {
            manager.KillStatus();
        }
        if (IsBoss) {
            manager.BossKilled();
        }
        Anim->SetBool("Shoot", false);
        // In carrier missions every soldier rides a vehicle, which sits two levels above him.
        if (manager.LD->HasParent) {
            Ref<Transform> seat = GetTransform().Parent();
            Ref<Transform> vehicle = seat->Parent();
            vehicle->GetComponent<ObjectMoverAI>()->ExplodeMeNow();
        }
        if (IsBossStopper) {
            // Ends the escape routine, which would otherwise run on to its last point and end the
            // mission as lost.
            StopAllRoutines();
        }
    } else if (IsThisCiv) {
        manager.ActiveScore(GetTransform(), kCivilianPenalty);
    }
    if (Damage == kBlastDamage) {
        manager.CreateSkeleton(GetTransform());
        GetGameObject().SetActive(false);
    } else {
        // Draws 1, 2 or 3; ResetTrigger later puts the parameter back to 0.
        Anim->SetInteger("DeadNo", Random::Range(1, 4));
    }
    if (StoredSettings::GetInt(StoredKeys::kVibration, 1) == 1) {
        Haptics::Play(HapticPreset::MediumImpact);
    }
}

void AiController::ResetTrigger() {
    Anim->SetInteger("DeadNo", 0);
}

void AiController::OnDisable() {
    // At a scene unload the manager may be gone already, and its lists with it.
    if (!MyGameManager::Instance) {
        return;
    }
    MyGameManager& manager = *MyGameManager::Instance;
    // Mirrors the branches in Start, so the role flags must not change in between, or the wrong
    // handler would be removed.
    if (IsThisShooter) {
        manager.Fired.Remove(*this, &AiController::Attack);
    } else if (IsThisCiv) {
        manager.Fired.Remove(*this, &AiController::Run);
    }
    manager.PlayerDied.Remove(*this, &AiController::Celebrate);
}

void AiController::StopMoving() {
    OnPetrol = false;
    CanRun = false;
    RunLoop = false;
}

}  // namespace vantage
