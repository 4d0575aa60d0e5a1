/*
 * Runs the first-person rifle rig. Start reads the stored gun and character, and SetGun switches
 * on the matching model and copies its muzzle and clip into the members that ShootBullet uses.
 * StartShooting only sets an animator flag; the firing animation then calls ShootBullet for each
 * shot, which also counts towards the next reload. Update sways the rig with the mouse.
 */
#include "player/FPS_Player.h"

#include <algorithm>
#include <string>

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "player/HealthBar.h"

namespace vantage {

namespace {
constexpr int kPlayerFullHealth = 100;
// A reload follows every this many shots.
constexpr int kMagazine = 15;
// The rig is pitched up this much and sways by up to this yaw either way.
constexpr float kPitch = -18.0f;
constexpr float kWeaponSwayRange = 100.0f;
constexpr float kSwayEase = 0.1f;
}  // namespace

VANTAGE_COMPONENT(FPS_Player);

void FPS_Player::Start() {
    CurrentGun = StoredSettings::GetInt(StoredKeys::kCurrentGun, 0);
    SMR->SetMaterial(ArmMats[StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0)]);
    SetGun();
}

// Goes through the whole list even after the match, so that the other gun models are switched off.
void FPS_Player::SetGun() {
    for (int i = 0; i < GD_Obj.Count(); ++i) {
        FPS_GunsData& gun = GD_Obj[i];
        if (i == CurrentGun) {
            GunObj = gun.GunObj;
            GunObj->SetActive(true);
            Muzzle = gun.Muzzle;
            GunShotClip = gun.GunShotClip;
        } else {
            gun.GunObj->SetActive(false);
        }
    }
    // PlayerHealth lowers the bar through Fill, so this must be set before the first hit lands.
    Fill = MyGameManager::Instance->PlayerHealthFill;
}

void FPS_Player::Update() {
    angleH = Mathf::Clamp(Input::GetAxis("Mouse X"), -1.0f, 1.0f) * kWeaponSwayRange;
    // Closes a fraction of the gap per frame: with a 0.02 s frame it is 0.1 * 0.02 = 0.002, so
    // from 0 towards 100 the yaw moves 0.2 degrees.
    TempH = Mathf::Lerp(TempH, angleH, kSwayEase * Time::DeltaTime());
    GetTransform().SetLocalRotation(Mathf::Euler(kPitch, TempH, 0.0f));
}

void FPS_Player::StartShooting(bool Active) {
    anim->SetBool("Shot", Active);
}

void FPS_Player::ShootBullet() {
    ++BulletCount;
    if (Muzzle->ActiveSelf()) {
        Muzzle->GetComponent<ParticleSystem>()->Play();
    } else {
        Muzzle->SetActive(true);
    }
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayGunShot(GunShotClip);
    }
    MyGameManager::Instance->ShootProjectile();
    // Checked after the shot: the count going from 14 to 15 still fires, then reloads and starts
    // again at 0.
    if (BulletCount >= kMagazine) {
        Reload();
        BulletCount = 0;
    }
}

// Only sets the trigger; the shot count is put back by ShootBullet.
void FPS_Player::Reload() {
    anim->SetTrigger("Reload");
}

void FPS_Player::ActiveMag() {
    TempMag->SetActive(true);
}

void FPS_Player::DeActiveMag() {
    TempMag->SetActive(false);
}

float FPS_Player::BiteDrop() const {
    return HealthBar::kDropPerRifleBite;
}

void FPS_Player::IncreaseCurrentHealth(int amount) {
    // Capped at full health: 95 plus 20 gives 100, not 115.
    CurrentHealth = std::min(CurrentHealth + amount, kPlayerFullHealth);
    // Hits lower the bar by fixed shares, so setting it from the health here also removes any gap
    // between the two.
    Fill->SetFillAmount(static_cast<float>(CurrentHealth) / 100.0f);
    Log::Info(std::to_string(CurrentHealth) + "        ....CurrentHealth");
}

}  // namespace vantage
