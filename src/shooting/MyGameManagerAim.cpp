/*
 * Turns touches into aiming, firing and cancelling. AimDown turns the character and zooms in,
 * OnReleaseTap fires and zooms out, and OnCross sets CancelShot, which makes OnReleaseTap return
 * before firing until Release clears it. Both endings schedule Release, which restores the resting
 * pose and allows the next shot. Rifle missions skip this cycle and only start and stop the gun's
 * FPS_Player. The edge handlers pass touches on through ML, which must be bound first.
 */
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "player/FPS_Player.h"

namespace vantage {

namespace {
// A held edge zone lights up; a free one stays barely visible.
void ShowEdgeZone(Image& zone, bool Check) {
    // The colour is read and written back whole, so only the alpha changes and the tint set in the
    // scene stays.
    Color color = zone.GetColor();
    color.a = Check ? 1.0f : 0.01f;
    zone.SetColor(color);
}

// Bows and crossbows aim without the scope's crosshair.
bool HasCrossHair(const LevelData& mission) {
    return !mission.IsBowArrow && !mission.IsCrossBow;
}
}  // namespace

void MyGameManager::leftSideOfScreenTouched(bool Check) {
    ML->LeftSidetouched = Check;
    ShowEdgeZone(*leftSideImg, Check);
}

void MyGameManager::RightSideOfScreenTouched(bool Check) {
    ML->RightSidetouched = Check;
    ShowEdgeZone(*RightSideImg, Check);
}

void MyGameManager::BottomSideOfScreenTouched(bool Check) {
    ML->BottomTouched = Check;
    ShowEdgeZone(*BottomSideImg, Check);
}

void MyGameManager::UpdatedCameraAngle(float Val) {
    ML->UpdateMaxAngleAtPeak(Val);
}

float MyGameManager::GetCameraH() {
    return ML->angleH;
}

void MyGameManager::AimDown() {
    // The first aim of a mission closes the briefing.
    if (M_AssignObj->ActiveInHierarchy()) {
        M_AssignObj->SetActive(false);
        HealthBar->SetActive(true);
        SettingBtn->SetActive(false);
    }
    if (StoredSettings::GetInt(StoredKeys::kTutorialShown, 0) == 0) {
        HandObj->SetActive(true);
        // Stored as soon as the hand appears, so it shows for one aim only; OnReleaseTap hides it.
        StoredSettings::SetInt(StoredKeys::kTutorialShown, 1);
    }
    if (LD->IsRiffle) {
        RiffleGun->GetComponent<FPS_Player>()->StartShooting(true);
        return;
    }
    PlayerIsAiming = true;
    P_TargetRotation = ML->CharacterRotation(0.0f);
    PlayercanRotate = true;
    // ResetRotate closes the turning window that the line above opens.
    Invoke("ResetRotate", 1.0f);
    TapImg->SetActive(false);
    ML->ZoomingIn();
    if (LD->IsBowArrow) {
        if (SfxHandler::Instance) {
            SfxHandler::Instance->ArrowAim();
        }
    } else if (!LD->IsCrossBow) {
        // The resting crosshair gives way to the scope here, and Release brings it back.
        CrossHairobj->SetActive(false);
        CrossHair->SetActive(true);
        CrossHair->GetComponent<Animator>()->SetBool("Fadeout", false);
    }
}

void MyGameManager::OnReleaseTap() {
    if (HandObj->ActiveInHierarchy()) {
        HandObj->SetActive(false);
    }
    // Comes before both early returns, so the settings button also returns after rifle fire and
    // after a cancelled shot.
    SettingBtn->SetActive(true);
    // The rifle stops with the finger even after a cancel, or it would fire on with nothing held.
    if (LD->IsRiffle) {
        RiffleGun->GetComponent<FPS_Player>()->StartShooting(false);
        return;
    }
    if (CancelShot) {
        return;
    }
    ShootProjectile();
    ML->ResetZooming();
    if (HasCrossHair(*LD)) {
        CrossHair->GetComponent<Animator>()->SetBool("Fadeout", true);
    }
    // For this second the tap image stays hidden and CanShootAgain is not yet set again, which
    // spaces out the shots.
    Invoke("Release", 1.0f);
    PlayerIsAiming = false;
}

void MyGameManager::OnCross() {
    CancelShot = true;
    ML->ResetZoomingCross();
    if (HasCrossHair(*LD)) {
        CrossHair->GetComponent<Animator>()->SetBool("Fadeout", true);
    }
    Invoke("Release", 1.0f);
}

void MyGameManager::Release() {
    CancelShot = false;
    TapImg->SetActive(true);
    if (HasCrossHair(*LD)) {
        CrossHairobj->SetActive(true);
    }
    // The same call as in AimDown with 100 in place of 0, which undoes the aiming turn.
    P_TargetRotation = ML->CharacterRotation(100.0f);
    PlayercanRotate = true;
    CanShootAgain = true;
    Invoke("ResetRotate", 1.0f);
}

void MyGameManager::ResetRotate() {
    PlayercanRotate = false;
}

void MyGameManager::ONTap() {
    if (!LD->IsRiffle) {
        TapObj->SetActive(true);
    }
}

void MyGameManager::ShakeCamEffect() {
    // Looks the component up through MainCamera, so this does not depend on ML having been bound.
    MainCamera->GetComponent<ThirdPersonOrbitCamBasic>()->ShakeCamEffect();
}

void MyGameManager::SetSmooth(float Smt) {
    MainCamera->GetComponent<ThirdPersonOrbitCamBasic>()->smooth = Smt;
}

}  // namespace vantage
