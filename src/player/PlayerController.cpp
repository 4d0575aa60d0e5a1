/*
 * Equips the third-person character for the mission and answers the calls of its animation clips.
 * Start picks the animator controller, weapon index and shadow angle from the mission data; SetGun
 * then switches on that weapon and copies its record into the members that the later calls read.
 * StartShoot only sets an animator flag, while ShootContinue asks the manager for the projectile.
 * Sounds are skipped when there is no SfxHandler.
 */
#include "player/PlayerController.h"

#include <string>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "player/HealthBar.h"

namespace vantage {

namespace {
// The shop's third gun sits after the bow and the crossbow in the weapon list.
constexpr int kBowIndex = 2;
constexpr int kCrossBowIndex = 3;
// Shop guns 2 and up follow the bow and the crossbow in the weapon records.
constexpr int kThirdShopGunIndex = 4;
}  // namespace

VANTAGE_COMPONENT(PlayerController);

// Reads the manager and its mission data directly, so both must be in place before this component
// starts.
void PlayerController::Start() {
    MyGameManager& manager = *MyGameManager::Instance;
    const LevelData& mission = *manager.LD;
    // The bow is tested first, so it wins if a mission sets both flags.
    if (mission.IsBowArrow) {
        Anim->SetController(manager.BowArrowController);
        CurrentGunNo = kBowIndex;
        Shadow->GetTransform().SetLocalRotation(Mathf::Euler(0.0f, 40.0f, 0.0f));
    } else {
        Anim->SetController(manager.SniperController);
        // The crossbow shares the sniper's controller and shadow angle; only its weapon index
        // differs.
        if (mission.IsCrossBow) {
            CurrentGunNo = kCrossBowIndex;
        } else {
            const int shopGun = StoredSettings::GetInt(StoredKeys::kCurrentGun, 0);
            // Shop guns 0 and 1 keep their index; 2 becomes 2 - 2 + 4 = 4 and 3 becomes 5,
            // stepping over the bow and the crossbow.
            CurrentGunNo = shopGun >= 2 ? shopGun - 2 + kThirdShopGunIndex : shopGun;
        }
        Shadow->GetTransform().SetLocalRotation(Mathf::Euler(0.0f, 105.0f, 0.0f));
    }
    SetGun();
}

void PlayerController::SetGun() {
    bool found = false;
    // There is no early exit on a match, because the models after it still have to be switched
    // off.
    for (int i = 0; i < GD_Obj.Count(); ++i) {
        GunsData& gun = GD_Obj[i];
        if (i == CurrentGunNo) {
            found = true;
            GunObj = gun.GunObj;
            GunObj->SetActive(true);
            Muzzle = gun.Muzzle;
            MinFov = gun.MinFov;
            GunShotClip = gun.GunShotClip;
            ReloadClip = gun.ReloadClip;
            SpawnPoint = gun.SpawnPoint;
        } else {
            gun.GunObj->SetActive(false);
        }
    }
    // Set ahead of the early return below, since hits lower the bar through Fill even when no
    // weapon record matched.
    Fill = MyGameManager::Instance->PlayerHealthFill;
    if (!found) {
        // A scope narrowed to the 0 degrees of a missing record would show nothing: the camera keeps its own.
        Log::Warning("PlayerController: no weapon record " + std::to_string(CurrentGunNo) + " of " +
                     std::to_string(GD_Obj.Count()) + "; the scope keeps its field of view");
        return;
    }
    Camera::Main()->GetComponent<ThirdPersonOrbitCamBasic>()->minimumFOV = static_cast<float>(MinFov);
}

// A bite takes the same 0.15 of the bar as a bullet on this character.
float PlayerController::BiteDrop() const {
    return HealthBar::kDropPerHit;
}

// TakeHit calls this after lowering the health, so alive is already false for the hit that empties
// it.
void PlayerController::ShowHit(bool alive) {
    Anim->SetTrigger(alive ? "GotHit" : "Dead");
}

void PlayerController::IncreaseCurrentHealth(int amount) {
    CurrentHealth += amount;
    // The bar is set from the health, not raised by a share: 60 plus 25 gives 85 and a fill of
    // 0.85, whatever the fixed drops had left.
    Fill->SetFillAmount(static_cast<float>(CurrentHealth) / 100.0f);
}

// Muzzle and SpawnPoint come from the record SetGun chose, so it must have found one first.
glm::vec3 PlayerController::GetSpawnPoint() {
    Muzzle->SetActive(true);
    return SpawnPoint->GetTransform().Position();
}

void PlayerController::StartShoot(bool active) {
    Anim->SetBool("Shoot", active);
}

void PlayerController::ShootContinue() {
    MyGameManager::Instance->ShootProjectile();
}

void PlayerController::PlayGunShot() {
    Muzzle->SetActive(true);
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayGunShot(GunShotClip);
    }
}

// Unlike PlayGunShot, this leaves Muzzle alone, because for arrow weapons ActiveArrow and
// DeActiveArrow show and hide it.
void PlayerController::PlayArrowSound() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayGunShot(GunShotClip);
    }
}

void PlayerController::ActiveArrow() {
    Muzzle->SetActive(true);
}

void PlayerController::DeActiveArrow() {
    Muzzle->SetActive(false);
}

void PlayerController::PlayFootSteps() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayFootStep();
    }
}

void PlayerController::PlayGunReload() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayReload(ReloadClip);
    }
}

}  // namespace vantage
