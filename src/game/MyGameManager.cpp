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

void MyGameManager::Describe(ComponentType& type) {
    using M = MyGameManager;
    TypeBuilder<M>(type)
        .Field("Player", &M::Player)
        .Field("MainCamera", &M::MainCamera)
        .Field("CrossHair", &M::CrossHair)
        .Field("ScoreObj", &M::ScoreObj)
        .Field("M_AssignObj", &M::M_AssignObj)
        .Field("IA_Cars", &M::IA_Cars)
        .Field("MM_data", &M::MM_data)
        .Field("ShopData", &M::ShopData)
        .Field("PlayerRefPos", &M::PlayerRefPos)
        .Field("Characters", &M::Characters)
        .Field("MM_Characters", &M::MM_Characters)
        .Field("Missions", &M::Missions)
        .Field("PracticeModes", &M::PracticeModes)
        .Field("MC_ProgressionSprites", &M::MC_ProgressionSprites)
        .Field("CharactersInShop", &M::CharactersInShop)
        .Field("CharacterBtns", &M::CharacterBtns)
        .Field("GunsBtns", &M::GunsBtns)
        .Field("EnemyBulletPrefabs", &M::EnemyBulletPrefabs)
        .Field("CrosshairSprites", &M::CrosshairSprites)
        .Field("ActionBulletPrefab", &M::ActionBulletPrefab)
        .Field("SkeletonPrefab", &M::SkeletonPrefab)
        .Field("BloodPngs", &M::BloodPngs)
        .Field("TargetsForEnemy", &M::TargetsForEnemy)
        .Field("BossPreviewSprites", &M::BossPreviewSprites)
        .Field("MissionDesText", &M::MissionDesText)
        .Field("ScoreTxt", &M::ScoreTxt)
        .Field("TapObj", &M::TapObj)
        .Field("TapImg", &M::TapImg)
        .Field("Gp_Panel", &M::Gp_Panel)
        .Field("completePanel", &M::completePanel)
        .Field("failPanel", &M::failPanel)
        .Field("HealthBar", &M::HealthBar)
        .Field("VibOn", &M::VibOn)
        .Field("VibOff", &M::VibOff)
        .Field("LoadingPanel", &M::LoadingPanel)
        .Field("HandObj", &M::HandObj)
        .Field("KillCountBossObj", &M::KillCountBossObj)
        .Field("MM_Panel", &M::MM_Panel)
        .Field("ShopPanel", &M::ShopPanel)
        .Field("AdNotObj", &M::AdNotObj)
        .Field("ShopNotObj", &M::ShopNotObj)
        .Field("PracticeModePanel", &M::PracticeModePanel)
        .Field("CoinsObj", &M::CoinsObj)
        .Field("M_PlayNow", &M::M_PlayNow)
        .Field("ZombieAttackPng", &M::ZombieAttackPng)
        .Field("YouDiedPanel", &M::YouDiedPanel)
        .Field("ExplosivePrafab", &M::ExplosivePrafab)
        .Field("PowerupPrefab", &M::PowerupPrefab)
        .Field("ZombieModePanel", &M::ZombieModePanel)
        .Field("UnlockGunBtn", &M::UnlockGunBtn)
        .Field("SelectGunBtn", &M::SelectGunBtn)
        .Field("UnlockCharacterbtn", &M::UnlockCharacterbtn)
        .Field("SelectCharacterBtn", &M::SelectCharacterBtn)
        .Field("DailyRewardPanel", &M::DailyRewardPanel)
        .Field("LevelSelectionPanel", &M::LevelSelectionPanel)
        .Field("UnlockLvlNot", &M::UnlockLvlNot)
        .Field("ProgressionIcon", &M::ProgressionIcon)
        .Field("MissionTextsStrings", &M::MissionTextsStrings)
        .Field("BaseNameStrings", &M::BaseNameStrings)
        .Field("CashTxt", &M::CashTxt)
        .Field("PiX", &M::PiX)
        .Field("SettingBtn", &M::SettingBtn)
        .Field("MissionNoTxt", &M::MissionNoTxt)
        .Field("KillCountTxt", &M::KillCountTxt)
        .Field("KillCountBossTxt", &M::KillCountBossTxt)
        .Field("HeadShotScoreTxt", &M::HeadShotScoreTxt)
        .Field("TotalScoreTxt", &M::TotalScoreTxt)
        .Field("BaseNameTxt", &M::BaseNameTxt)
        .Field("RiffleGun", &M::RiffleGun)
        .Field("CrossHairobj", &M::CrossHairobj)
        .Field("WeaponCrossHairs", &M::WeaponCrossHairs)
        .Field("HitMarker", &M::HitMarker)
        .Field("MusicSlider", &M::MusicSlider)
        .Field("SoundSlider", &M::SoundSlider)
        .Field("PlayerBloodDrip", &M::PlayerBloodDrip)
        .Field("BulletBloodImpact", &M::BulletBloodImpact)
        .Field("HitEffects", &M::HitEffects)
        .Field("ShellSfx", &M::ShellSfx)
        .Field("ShellSource", &M::ShellSource)
        .Field("PlayerHealthFill", &M::PlayerHealthFill)
        .Field("BossPreviewMcL", &M::BossPreviewMcL)
        .Field("BossPreviewMcR", &M::BossPreviewMcR)
        .Field("leftSideImg", &M::leftSideImg)
        .Field("RightSideImg", &M::RightSideImg)
        .Field("BottomSideImg", &M::BottomSideImg)
        .Field("SniperController", &M::SniperController)
        .Field("BowArrowController", &M::BowArrowController)
        .Field("ArrowCountIcons", &M::ArrowCountIcons)
        .Field("DirectionArrow", &M::DirectionArrow)
        .Field("Dirc", &M::Dirc)
        .Field("ZombiePrefabs", &M::ZombiePrefabs)
        .Field("SkyBoxes", &M::SkyBoxes)
        .Field("ShopTempPos", &M::ShopTempPos)
        .Field("SettingsPanel", &M::SettingsPanel)
        .Op("OffBllodSplash", &M::OffBllodSplash)
        .Op("LateOffZombieAttackPng", &M::LateOffZombieAttackPng)
        .Op("UpdateCashInBank", &M::UpdateCashInBank)
        .Op("CurrentCashBalance", &M::CurrentCashBalance)
        .Op("OnClickSoundBtn", &M::OnClickSoundBtn)
        .Op("OnClickMusicBtn", &M::OnClickMusicBtn)
        .Op("OnClickVibration", &M::OnClickVibration)
        .Op("OnClickSettings", &M::OnClickSettings)
        .Op("OnClickDailyReward", &M::OnClickDailyReward)
        .Op("DailyRewardCollect", &M::DailyRewardCollect)
        .Op("PlayGame", &M::PlayGame)
        .Op("MM_Lvl_Selection", &M::MM_Lvl_Selection)
        .Op("OnClickPracticeMode", &M::OnClickPracticeMode)
        .Op("OnClickZombieMode", &M::OnClickZombieMode)
        .Op("PlaySelectiveMission", &M::PlaySelectiveMission)
        .Op("ShowUnlockNot", &M::ShowUnlockNot)
        .Op("OffUnlockNot", &M::OffUnlockNot)
        .Op("offAdNot", &M::offAdNot)
        .Op("ShowShopNot", &M::ShowShopNot)
        .Op("offShopNot", &M::offShopNot)
        .Op("ClaimReward", &M::ClaimReward)
        .Op("WatchVideoAdForCash", &M::WatchVideoAdForCash)
        .Op("RateUs", &M::RateUs)
        .Op("SelectCurrentGun", &M::SelectCurrentGun)
        .Op("UnlockCurrentGun", &M::UnlockCurrentGun)
        .Op("SelectCurrentCharacter", &M::SelectCurrentCharacter)
        .Op("UnlockCurrentCharacter", &M::UnlockCurrentCharacter)
        .Op("OnClickShop", &M::OnClickShop)
        .Op("SelectCharacter", &M::SelectCharacter)
        .Op("SelectGun", &M::SelectGun)
        .Op("UpdateCharacter", &M::UpdateCharacter)
        .Op("UpdateGun", &M::UpdateGun)
        .Op("ResetMission", &M::ResetMission)
        .Op("Home", &M::Home)
        .Op("PlayerHasParent", &M::PlayerHasParent)
        .Op("ShowMassage", &M::ShowMassage)
        .Op("leftSideOfScreenTouched", &M::leftSideOfScreenTouched)
        .Op("RightSideOfScreenTouched", &M::RightSideOfScreenTouched)
        .Op("BottomSideOfScreenTouched", &M::BottomSideOfScreenTouched)
        .Op("UpdatedCameraAngle", &M::UpdatedCameraAngle)
        .Op("GetCameraH", &M::GetCameraH)
        .Op("AimDown", &M::AimDown)
        .Op("OnReleaseTap", &M::OnReleaseTap)
        .Op("ResetRotate", &M::ResetRotate)
        .Op("OnCross", &M::OnCross)
        .Op("ShakeCamEffect", &M::ShakeCamEffect)
        .Op("SetSmooth", &M::SetSmooth)
        .Op("Release", &M::Release)
        .Op("ONTap", &M::ONTap)
        .Op("ShellSound", &M::ShellSound)
        .Op("ApplyBulletImpact", &M::ApplyBulletImpact)
        .Op("ShootProjectile", &M::ShootProjectile)
        .Op("HideHitMarker", &M::HideHitMarker)
        .Op("LateMissionFailed", &M::LateMissionFailed)
        .Op("SetPracticeModeOn", &M::SetPracticeModeOn)
        .Op("ActiveNextTargetPracticeMode", &M::ActiveNextTargetPracticeMode)
        .Op("ActiveNextZombie", &M::ActiveNextZombie)
        .Op("ActiveNumberZombie", &M::ActiveNumberZombie)
        .Op("CreateNextZombieWave", &M::CreateNextZombieWave)
        .Op("ZombieKillStatus", &M::ZombieKillStatus)
        .Op("ZombiePrisonerKillCounter", &M::ZombiePrisonerKillCounter)
        .Op("RevivePrisoner", &M::RevivePrisoner)
        .Op("PlayerGotPower", &M::PlayerGotPower);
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
