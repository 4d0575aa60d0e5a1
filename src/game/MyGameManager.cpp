#include "game/MyGameManager.h"

#include <utility>

#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/Template.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace vantage {

Ref<MyGameManager> MyGameManager::Instance;

MyGameManager::MyGameManager() : CanShootAgain(true) {}

VANTAGE_COMPONENT(MyGameManager);

void MyGameManager::Describe(ComponentType& type) {
    using C = MyGameManager;
    TypeBuilder<C>(type)
        .Fields()
        .Op("OffBllodSplash", &C::OffBllodSplash)
        .Op("LateOffZombieAttackPng", &C::LateOffZombieAttackPng)
        .Op("UpdateCashInBank", &C::UpdateCashInBank)
        .Op("CurrentCashBalance", &C::CurrentCashBalance)
        .Op("OnClickSoundBtn", &C::OnClickSoundBtn)
        .Op("OnClickMusicBtn", &C::OnClickMusicBtn)
        .Op("OnClickVibration", &C::OnClickVibration)
        .Op("OnClickSettings", &C::OnClickSettings)
        .Op("OnClickDailyReward", &C::OnClickDailyReward)
        .Op("DailyRewardCollect", &C::DailyRewardCollect)
        .Op("PlayGame", &C::PlayGame)
        .Op("MM_Lvl_Selection", &C::MM_Lvl_Selection)
        .Op("OnClickPracticeMode", &C::OnClickPracticeMode)
        .Op("OnClickZombieMode", &C::OnClickZombieMode)
        .Op("PlaySelectiveMission", &C::PlaySelectiveMission)
        .Op("ShowUnlockNot", &C::ShowUnlockNot)
        .Op("OffUnlockNot", &C::OffUnlockNot)
        .Op("offAdNot", &C::offAdNot)
        .Op("ShowShopNot", &C::ShowShopNot)
        .Op("offShopNot", &C::offShopNot)
        .Op("ClaimReward", &C::ClaimReward)
        .Op("WatchVideoAdForCash", &C::WatchVideoAdForCash)
        .Op("RateUs", &C::RateUs)
        .Op("SelectCurrentGun", &C::SelectCurrentGun)
        .Op("UnlockCurrentGun", &C::UnlockCurrentGun)
        .Op("SelectCurrentCharacter", &C::SelectCurrentCharacter)
        .Op("UnlockCurrentCharacter", &C::UnlockCurrentCharacter)
        .Op("OnClickShop", &C::OnClickShop)
        .Op("SelectCharacter", &C::SelectCharacter)
        .Op("SelectGun", &C::SelectGun)
        .Op("UpdateCharacter", &C::UpdateCharacter)
        .Op("UpdateGun", &C::UpdateGun)
        .Op("ResetMission", &C::ResetMission)
        .Op("Home", &C::Home)
        .Op("PlayerHasParent", &C::PlayerHasParent)
        .Op("ShowMassage", &C::ShowMassage)
        .Op("CloseBriefing", &C::CloseBriefing)
        .Op("leftSideOfScreenTouched", &C::leftSideOfScreenTouched)
        .Op("RightSideOfScreenTouched", &C::RightSideOfScreenTouched)
        .Op("BottomSideOfScreenTouched", &C::BottomSideOfScreenTouched)
        .Op("UpdatedCameraAngle", &C::UpdatedCameraAngle)
        .Op("GetCameraH", &C::GetCameraH)
        .Op("AimDown", &C::AimDown)
        .Op("OnReleaseTap", &C::OnReleaseTap)
        .Op("ResetRotate", &C::ResetRotate)
        .Op("OnCross", &C::OnCross)
        .Op("ShakeCamEffect", &C::ShakeCamEffect)
        .Op("SetSmooth", &C::SetSmooth)
        .Op("Release", &C::Release)
        .Op("ONTap", &C::ONTap)
        .Op("ShellSound", &C::ShellSound)
        .Op("ApplyBulletImpact", &C::ApplyBulletImpact)
        .Op("ShootProjectile", &C::ShootProjectile)
        .Op("HideHitMarker", &C::HideHitMarker)
        .Op("LateMissionFailed", &C::LateMissionFailed)
        .Op("SetPracticeModeOn", &C::SetPracticeModeOn)
        .Op("ActiveNextTargetPracticeMode", &C::ActiveNextTargetPracticeMode)
        .Op("ActiveNextZombie", &C::ActiveNextZombie)
        .Op("ActiveNumberZombie", &C::ActiveNumberZombie)
        .Op("CreateNextZombieWave", &C::CreateNextZombieWave)
        .Op("ZombieKillStatus", &C::ZombieKillStatus)
        .Op("ZombiePrisonerKillCounter", &C::ZombiePrisonerKillCounter)
        .Op("RevivePrisoner", &C::RevivePrisoner)
        .Op("PlayerGotPower", &C::PlayerGotPower);
}

void MyGameManager::Awake() {
    Instance = this;
    // In Awake, so that the Start of every component of the scene reads numbers that index its lists.
    CorrectStoredChoices();
}

void MyGameManager::Start() {
    // An arena asked for at start takes the place of the menu and of a pending mission; it starts at the end,
    // after the standard music that its zombie music replaces.
    const int arena = std::exchange(ArenaAtStart, -1);
    if (arena >= 0) {
        StoredSettings::SetInt(StoredKeys::kPlayingMission, 0);
    } else if (StoredSettings::GetInt(StoredKeys::kPlayingMission, 0) != 0) {
        StartRoutine(SetLevelData());
        StoredSettings::SetInt(StoredKeys::kPlayingMission, 0);
    } else {
        ActiveMM_Character(StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0));
        MM_data->SetActive(true);
        MM_Panel->SetActive(true);
        if (StoredSettings::GetInt(StoredKeys::kDailyRewardShown, 0) == 0) {
            OnClickDailyReward(true);
            StoredSettings::SetInt(StoredKeys::kDailyRewardShown, 1);
        }
    }
    UpdateCashInBank(0);
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayMusicZombie(false);
        if (!SfxHandler::Instance->IsMusicAlreadyPlaying()) {
            SfxHandler::Instance->PlayMusic(true);
        }
    }
    if (arena >= 0) {
        StartRoutine(SetPractiseMode(arena));
    }
}

void MyGameManager::Update() {
    if (PlayercanRotate) {
        Transform& character = PlayerCharacter->GetTransform();
        character.SetRotation(Mathf::Lerp(character.Rotation(), P_TargetRotation, Time::DeltaTime() * 10.0f));
    }
}

}  // namespace vantage
