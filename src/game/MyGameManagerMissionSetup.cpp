/*
 * Builds up the current mission in one timed routine, from the stored choices to the briefing. It
 * also fills the shared fields, such as LD, ML and PlayerAnim, that the kill, walking and
 * mission-end code relies on, so it has to run before them. Stored numbers index the lists
 * unchecked here; CorrectStoredChoices brings them into range and belongs before this.
 */
#include <string>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MissionRules.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace vantage {

// The loading panel covers the assembly for 0.75 seconds: 0.25 after the player is switched on and
// 0.5 after the weapon is chosen.
Routine MyGameManager::SetLevelData() {
    LoadingPanel->SetActive(true);
    MM_Panel->SetActive(false);
    MM_data->SetActive(false);
    // Lets MissionEnd accept its one request for this mission.
    MissionContinue = true;

    PlayerCharacter = Characters[StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0)];
    PlayerAnim = PlayerCharacter->GetComponent<Animator>();
    PC = PlayerCharacter->GetComponent<PlayerController>();
    ML = MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();

    CurrentMissionNo = StoredSettings::GetInt(StoredKeys::kCurrentMission, 0);
    IA_Cars->SetActive(MissionRules::Has(MissionRules::kAmbientTraffic, CurrentMissionNo));
    LD = Missions[CurrentMissionNo]->GetComponent<LevelData>();

    // The first matching rule wins, so a mission listed under several gets one kind of counter
    // display.
    if (MissionRules::Has(MissionRules::kWalkingBoss, CurrentMissionNo)) {
        PlayerMoverMission = true;
        KillCountBossObj->GetComponent<Image>()->SetSprite(LD->PWMD.BossSprite);
        KillCountBossObj->SetActive(true);
    } else if (MissionRules::Has(MissionRules::kBossCounter, CurrentMissionNo)) {
        KillCountBossObj->GetComponent<Image>()->SetSprite(LD->PWMD.BossSprite);
        KillCountBossObj->SetActive(true);
    } else if (MissionRules::Has(MissionRules::kShotIcons, CurrentMissionNo)) {
        ArrowCountIcons[0]->GetTransform().Parent()->GetGameObject().SetActive(true);
    } else if (MissionRules::Has(MissionRules::kBossOnKillCounter, CurrentMissionNo)) {
        KillCountTxt->GetTransform().Parent()->GetGameObject().GetComponent<Image>()->SetSprite(
            LD->PWMD.BossSprite);
    }

    Missions[CurrentMissionNo]->SetActive(true);
    Transform& spawn = *LD->PlayerSpawnPoint;
    Player->GetTransform().SetPosition(spawn.Position());
    const float spawnYaw = spawn.EulerAngles().y;
    // As a child of the spawn point the player moves along with it; the zero position and identity
    // rotation line the two up exactly.
    if (LD->HasParent) {
        Player->GetTransform().SetParent(&spawn);
        Player->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        Player->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (LD->IsRiffle) {
            ML->UpdateMaxAngleAtPeak(spawnYaw);
        } else {
            ML->UpdateMaxAngle(spawnYaw);
        }
    } else {
        ML->UpdateMaxAngle(spawnYaw);
    }
    // Near soldiers sit low on a level screen: the view opens on them, from the camera's pivot.
    if (LD->OpeningView) {
        // With the target at (0, 0, 20), the spawn at the origin and a pivot offset of (0, 1.5,
        // 0), the direction is (0, -1.5, 20), slightly downward.
        ML->LookToward(LD->OpeningView->Position() - (spawn.Position() + ML->pivotOffset));
    }
    Player->SetActive(true);
    CrossHair->GetComponent<Image>()->SetSprite(
        CrosshairSprites[StoredSettings::GetInt(StoredKeys::kCurrentGun, 0)]);
    ShowWeaponCrossHair();
    Gp_Panel->SetActive(true);
    co_await Seconds(0.25f);

    PlayerCharacter->GetTransform().SetPosition(PlayerRefPos->Position());
    Ref<Camera> camera = MainCamera->GetComponent<Camera>();
    // A near plane at 1.0 cuts away whatever is closer than one unit to the camera, so the rifle
    // view uses 0.03.
    if (LD->IsRiffle) {
        PlayerCharacter->SetActive(false);
        RiffleGun->SetActive(true);
        camera->SetNearClipPlane(0.03f);
    } else {
        PlayerCharacter->SetActive(true);
        RiffleGun->SetActive(false);
        camera->SetNearClipPlane(1.0f);
    }
    co_await Seconds(0.5f);

    // The text is typed by a routine of its own, at 0.06 seconds a unit: 50 units take three
    // seconds, and the play button follows one second later, after this routine has ended.
    ShowMassage(MissionTextsStrings[CurrentMissionNo]);
    MissionNoTxt->SetText("Task No " + std::to_string(CurrentMissionNo + 1));
    M_AssignObj->SetActive(true);
    LoadingPanel->SetActive(false);
    P_TargetRotation = ML->CharacterRotation(100.0f);
    // Raised for one second, the time allowed for the turn to P_TargetRotation, as at the end of a
    // walk.
    PlayercanRotate = true;
    co_await Seconds(1.0f);

    PlayercanRotate = false;
    MissionNoEvent = CurrentMissionNo + 1;
    KillCountTxt->SetText(std::to_string(EnemyKillCounter) + " / " + std::to_string(LD->NoOfEnemy));
    Analytics::LevelStarted(MissionNoEvent);
}

// Reads LD, so it may be asked once SetLevelData has chosen the mission.
bool MyGameManager::PlayerHasParent() {
    return LD->HasParent;
}

}  // namespace vantage
