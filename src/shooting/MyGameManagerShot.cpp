/*
 * Carries out one shot of the player's weapon, from the firing to its consequences.
 * ShootProjectile casts a ray along the camera's view, DispatchShot turns the hit object's tag
 * into a call on the matching component, and ApplyMissionRules then decides whether this hit costs
 * the player the mission. A hit that qualifies for the bullet camera is handed to that rig instead
 * of being applied at once. Outside the rifle, a shot needs CanShootAgain to be set and clears it;
 * the rifle ignores that flag.
 */
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MissionRules.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Template.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "player/PlayerController.h"
#include "shooting/ActionCamera.h"
#include "shooting/Exploded.h"
#include "shooting/HitPart.h"
#include "shooting/HitPartZombie.h"
#include "shooting/ImpactEffect.h"
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"
#include "shooting/TargetHitPart.h"

namespace vantage {

namespace {
// The sniper's reach: anything farther is out of the shot's range.
constexpr float kShotRange = 350.0f;

// The view's kick on every shot fired, in degrees, and how long it takes to settle: a single shot kicks
// harder than each round of the rifle.
constexpr float kShotPunch = 2.5f;
constexpr float kRiflePunch = 0.8f;
constexpr float kPunchSeconds = 0.14f;

// Bow and crossbow are treated alike: neither gets the shell sound, and the bullet camera receives
// 1 for them instead of 0.
bool IsBowOrCrossBow(const LevelData& mission) {
    return mission.IsBowArrow || mission.IsCrossBow;
}

// A body zone takes the shot, and the hit marker shows whether it struck a head.
template <class Zone>
void StrikeShotZone(MyGameManager& manager, Zone& zone) {
    const bool head = zone.IsHead;
    zone.GotHit();
    manager.ShowHitMarker(head);
}
}  // namespace

void MyGameManager::ShootProjectile() {
    if (!LD->IsRiffle) {
        if (!CanShootAgain) {
            return;
        }
        // Cleared before the ray is cast, so a miss uses up the shot as well.
        CanShootAgain = false;
    }
    // The ray starts at the camera and not at the weapon, so the shot lands where the player is
    // looking.
    const Transform& view = MainCamera->GetTransform();
    if (Camera* camera = MainCamera->GetComponent<Camera>().Get()) {
        camera->Punch(LD->IsRiffle ? kRiflePunch : kShotPunch, kPunchSeconds);
    }
    RaycastHit hit;
    // A miss ends here, after the view's kick but before the recoil, the animation, the shell
    // sound and the mission rules, so it does not add to NoOfshots.
    if (!Physics::Raycast(view.Position(), view.Forward(), hit, kShotRange)) {
        return;
    }
    GameObject& target = *hit.gameObject;
    if (!LD->IsRiffle) {
        MainCamera->GetComponent<ThirdPersonOrbitCamBasic>()->RecoilEffect();
    }
    PlayerAnim->SetTrigger("Shot");
    DispatchShot(target, hit.point);
    if (!IsBowOrCrossBow(*LD)) {
        Invoke("ShellSound", 0.5f);
    }
    if (!Fired.Empty()) {
        Fired.Raise();
    }
    // The target is read again after DispatchShot, so a receiver must leave it alive for now;
    // StaticEnemy and ObjectMoverAI delay their Destroy by seconds.
    ApplyMissionRules(target);
}

// The hit object's tag picks the receiver, testing the tags in this order.
void MyGameManager::DispatchShot(GameObject& target, glm::vec3 point) {
    const std::string& tag = target.Tag();
    if (tag == "Enemy") {
        HitPart& part = *target.GetComponent<HitPart>();
        // Asked before the hit is applied, while EnemyKillCounter does not yet include this enemy.
        if (CanShootActionBullet(part)) {
            // The bullet camera carries this hit and applies it when its bullet lands.
            GameObject& rig =
                Instantiate(ActionBulletPrefab, PC->GetSpawnPoint(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            rig.GetComponent<ActionCamera>()->StartMoving(target.GetTransform(),
                                                          IsBowOrCrossBow(*LD) ? 1 : 0);
            // The blood effect is placed at the hit point and hung on the target to move along
            // with it; ApplyBulletImpact is what switches it on.
            BulletBloodImpact->GetTransform().SetPosition(point);
            BulletBloodImpact->GetTransform().SetParent(&target.GetTransform());
        } else {
            StrikeShotZone(*this, part);
        }
        // An enemy hit leaves here and never reaches ApplyHitEffect below.
        return;
    }
    // A tag that matches none of the branches keeps this value.
    int effect = ImpactEffect::Scenery;
    if (tag == "SEnemy") {
        target.GetComponent<StaticEnemy>()->KillMe();
        // Shown as a body hit, since StaticEnemy has no head zone; it also appears on a repeat
        // hit, which KillMe ignores.
        ShowHitMarker(false);
        effect = ImpactEffect::Target;
    } else if (tag == "Bomb") {
        // The object needs at least two children, because the second one is switched on.
        target.GetTransform().GetChild(1).GetGameObject().SetActive(true);
        effect = ImpactEffect::Target;
    } else if (tag == "PracticeTarget") {
        StrikeShotZone(*this, *target.GetComponent<TargetHitPart>());
        effect = ImpactEffect::Target;
    } else if (tag == "ZombieHit") {
        StrikeShotZone(*this, *target.GetComponent<HitPartZombie>());
        effect = ImpactEffect::Target;
    } else if (tag == "Wood") {
        effect = ImpactEffect::Wood;
    } else if (tag == "Tree") {
        effect = ImpactEffect::Tree;
    } else if (tag == "Water") {
        effect = ImpactEffect::Water;
    } else if (tag == "Car") {
        Log::Info("car got hit");
        // One call is one hit against Health: with the default of 3, the first two slow a vehicle
        // that has no riders, and the third blows it up.
        target.GetComponent<ObjectMoverAI>()->ExplodeMe();
        effect = ImpactEffect::Wood;
    } else if (tag == "Exploder") {
        target.GetComponent<Exploded>()->ExplodeWithForce();
        effect = ImpactEffect::Wood;
    }
    ApplyHitEffect(effect, point);
}

// Missions that punish a wrong shot or count the arrows.
void MyGameManager::ApplyMissionRules(GameObject& target) {
    // At most one of the three rules runs: the first one that lists this mission.
    if (MissionRules::Has(MissionRules::kWrongShotFails, CurrentMissionNo)) {
        // The tag test comes first, so HitPart is looked up only on an enemy.
        if (!target.CompareTag("Enemy") || target.GetComponent<HitPart>()->IsCiv()) {
            MissionEnd(false, 2);
        }
    } else if (MissionRules::Has(MissionRules::kCountsShots, CurrentMissionNo)) {
        ++NoOfshots;
        // The icons go out from the last one backwards.
        const int icons = ArrowCountIcons.Count();
        for (int i = 0; i < icons; ++i) {
            // With 5 icons and 2 shots, icons 0 to 2 stay lit and 3 and 4 go out; beyond 5 shots
            // the bound is negative and all stay dark.
            ArrowCountIcons[i]->SetActive(i < icons - NoOfshots);
        }
        // With NoOfEnemy at 3, a third shot into anything but an enemy fails the mission, while a
        // third shot that hits an enemy does not fail it here.
        if (!target.CompareTag("Enemy") && NoOfshots >= LD->NoOfEnemy) {
            MissionEnd(false, 2);
        }
    } else if (MissionRules::Has(MissionRules::kLateFailure, CurrentMissionNo)) {
        Invoke("LateMissionFailed", 3.0f);
    }
}

// Kept for the last enemy: with 5 wanted and 4 killed the difference is 1, and the part itself
// must also agree. The rifle never gets it.
bool MyGameManager::CanShootActionBullet(HitPart& HP) {
    return LD->NoOfEnemy - EnemyKillCounter == 1 && !LD->IsRiffle && HP.CanActionBullet();
}

// ShootProjectile schedules this by its name as a string, so a rename has to change that string
// too.
void MyGameManager::ShellSound() {
    ShellSource->PlayOneShot(ShellSfx[Random::Range(0, ShellSfx.Count())]);
}

void MyGameManager::ApplyBulletImpact() {
    StartRoutine(BulletImpactSteps());
}

// Runs as a routine, so the three seconds pass without holding up the frame.
Routine MyGameManager::BulletImpactSteps() {
    BulletBloodImpact->SetActive(true);
    co_await Seconds(3.0f);
    BulletBloodImpact->SetActive(false);
}

}  // namespace vantage
