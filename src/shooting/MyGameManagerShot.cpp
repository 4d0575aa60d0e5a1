#include <string>

#include <glm/gtc/quaternion.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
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
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"
#include "shooting/TargetHitPart.h"

namespace vantage {

namespace {
// The sniper's reach: anything farther is out of the shot's range.
constexpr float kShotRange = 350.0f;

// Impact effects by kind (the order of HitEffects in the scene).
constexpr int kSceneryEffect = 0;
constexpr int kTargetEffect = 1;
constexpr int kWoodEffect = 2;
constexpr int kTreeEffect = 3;
constexpr int kWaterEffect = 7;

// The view's kick on every shot fired, in degrees, and how long it takes to settle: a single shot kicks
// harder than each round of the rifle.
constexpr float kShotPunch = 2.5f;
constexpr float kRiflePunch = 0.8f;
constexpr float kPunchSeconds = 0.14f;

bool IsBowOrCrossBow(const LevelData& mission) {
    return mission.IsBowArrow || mission.IsCrossBow;
}
}  // namespace

void MyGameManager::ShootProjectile() {
    if (!LD->IsRiffle) {
        if (!CanShootAgain) {
            return;
        }
        CanShootAgain = false;
    }
    const Transform& view = MainCamera->GetTransform();
    if (Camera* camera = MainCamera->GetComponent<Camera>().Get()) {
        camera->Punch(LD->IsRiffle ? kRiflePunch : kShotPunch, kPunchSeconds);
    }
    RaycastHit hit;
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
    ApplyMissionRules(target);
}

// The hit object's tag picks the receiver, testing the tags in this order.
void MyGameManager::DispatchShot(GameObject& target, glm::vec3 point) {
    const std::string& tag = target.Tag();
    if (tag == "Enemy") {
        HitPart& part = *target.GetComponent<HitPart>();
        if (CanShootActionBullet(part)) {
            // The bullet camera carries this hit and applies it when its bullet lands.
            GameObject& rig =
                Instantiate(ActionBulletPrefab, PC->GetSpawnPoint(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            rig.GetComponent<ActionCamera>()->StartMoving(target.GetTransform(),
                                                          IsBowOrCrossBow(*LD) ? 1 : 0);
            BulletBloodImpact->GetTransform().SetPosition(point);
            BulletBloodImpact->GetTransform().SetParent(&target.GetTransform());
        } else {
            part.GotHit();
        }
        return;
    }
    int effect = kSceneryEffect;
    if (tag == "SEnemy") {
        target.GetComponent<StaticEnemy>()->KillMe();
        effect = kTargetEffect;
    } else if (tag == "Bomb") {
        target.GetTransform().GetChild(1).GetGameObject().SetActive(true);
        effect = kTargetEffect;
    } else if (tag == "PracticeTarget") {
        target.GetComponent<TargetHitPart>()->GotHit();
        effect = kTargetEffect;
    } else if (tag == "ZombieHit") {
        target.GetComponent<HitPartZombie>()->GotHit();
        effect = kTargetEffect;
    } else if (tag == "Wood") {
        effect = kWoodEffect;
    } else if (tag == "Tree") {
        effect = kTreeEffect;
    } else if (tag == "Water") {
        effect = kWaterEffect;
    } else if (tag == "Car") {
        Log::Info("car got hit");
        target.GetComponent<ObjectMoverAI>()->ExplodeMe();
        effect = kWoodEffect;
    } else if (tag == "Exploder") {
        target.GetComponent<Exploded>()->ExplodeWithForce();
        effect = kWoodEffect;
    }
    ApplyHitEffect(effect, point);
}

// Missions that punish a wrong shot or count the arrows.
void MyGameManager::ApplyMissionRules(GameObject& target) {
    switch (CurrentMissionNo) {
        case 3:
        case 6:
        case 31:
        case 41:
            if (!target.CompareTag("Enemy") || target.GetComponent<HitPart>()->IsCiv()) {
                MissionEnd(false, 2);
            }
            break;
        case 11:
        case 33:
        case 35: {
            ++NoOfshots;
            // The icons go out from the last one backwards.
            const int icons = ArrowCountIcons.Count();
            for (int i = 0; i < icons; ++i) {
                ArrowCountIcons[i]->SetActive(i < icons - NoOfshots);
            }
            if (!target.CompareTag("Enemy") && NoOfshots >= LD->NoOfEnemy) {
                MissionEnd(false, 2);
            }
            break;
        }
        case 36:
            Invoke("LateMissionFailed", 3.0f);
            break;
        default:
            break;
    }
}

bool MyGameManager::CanShootActionBullet(HitPart& HP) {
    return LD->NoOfEnemy - EnemyKillCounter == 1 && !LD->IsRiffle && HP.CanActionBullet();
}

void MyGameManager::ShellSound() {
    ShellSource->PlayOneShot(ShellSfx[Random::Range(0, ShellSfx.Count())]);
}

void MyGameManager::ApplyBulletImpact() {
    StartRoutine(BulletImpactSteps());
}

Routine MyGameManager::BulletImpactSteps() {
    BulletBloodImpact->SetActive(true);
    co_await Seconds(3.0f);
    BulletBloodImpact->SetActive(false);
}

}  // namespace vantage
