/*
 * Counts kills, settles how a mission ends and plays out the result. The kill handlers and the
 * failure call meet in MissionEnd, which lets one request through and starts the timed
 * MissionEndSteps; that routine pays the reward, moves the stored progress on and shows the result
 * panel. YouDied stays outside this path and shows a panel of its own. Retry and home both end in
 * a reload of the current scene, so what must outlast it goes into StoredSettings first.
 */
#include <string>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MissionRules.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "player/FPS_Player.h"

namespace vantage {

namespace {
void ShowKills(Text& label, int kills, int needed) {
    label.SetText(std::to_string(kills) + " / " + std::to_string(needed));
}
}  // namespace

// The label follows EnemyKillCounter while the end test uses TotalEnemyKillCounter, which
// IncreaseTotalKill also raises. With three enemies, two kills here and one there end the mission
// while the label still reads "2 / 3".
void MyGameManager::KillStatus() {
    ++EnemyKillCounter;
    ++TotalEnemyKillCounter;
    ShowKills(*KillCountTxt, EnemyKillCounter, LD->NoOfEnemy);
    if (TotalEnemyKillCounter >= LD->NoOfEnemy) {
        if (MissionRules::Has(MissionRules::kExtraOnSuccess, CurrentMissionNo)) {
            LD->PWMD.Extra->SetActive(true);
        }
        MissionEnd(true, 1);
    }
}

// Kills one to three send the player to posts 0 to 2 and switch on the next enemies at once,
// during the two seconds MovingPlayerSteps waits before walking. The mission data therefore needs
// three posts and four enemies. The end of the mission is tested from the fourth kill on.
void MyGameManager::KillStatusPlayerMover() {
    ++EnemyKillCounter;
    ++TotalEnemyKillCounter;
    ShowKills(*KillCountTxt, EnemyKillCounter, LD->NoOfEnemy);
    PlayerWalkerMissionData& walk = LD->PWMD;
    switch (EnemyKillCounter) {
        case 1:
            StartRoutine(MovingPlayerSteps(walk.NxtStepPos[0]));
            walk.Enemies[0]->SetActive(true);
            break;
        case 2:
            StartRoutine(MovingPlayerSteps(walk.NxtStepPos[1]));
            walk.Enemies[1]->SetActive(true);
            break;
        case 3:
            StartRoutine(MovingPlayerSteps(walk.NxtStepPos[2]));
            walk.Enemies[2]->SetActive(true);
            walk.Enemies[3]->SetActive(true);
            walk.Extra->SetActive(false);
            break;
        default:
            if (TotalEnemyKillCounter >= LD->NoOfEnemy) {
                MissionEnd(true, 1);
            }
            break;
    }
}

// Counts toward the end of the mission but leaves the kill label as it is.
void MyGameManager::IncreaseTotalKill() {
    ++TotalEnemyKillCounter;
    if (TotalEnemyKillCounter >= LD->NoOfEnemy) {
        MissionEnd(true, 1);
    }
}

// Changes the boss display and nothing else: the kill itself is counted, and the mission ended, by
// the other handlers.
void MyGameManager::BossKilled() {
    KillCountBossTxt->SetText("1 / 1");
    if (!MissionRules::Has(MissionRules::kNoDefeatedMark, CurrentMissionNo)) {
        BossPreviewMcR->GetTransform().GetChild(0).GetGameObject().SetActive(true);
    }
}

void MyGameManager::LateMissionFailed() {
    MissionEnd(false, 2);
}

void MyGameManager::MissionEnd(bool Status, int delay) {
    // The first request of a mission decides its outcome; every later one is ignored.
    if (!MissionContinue) {
        return;
    }
    // Cleared before the routine starts, so a further kill during its waits cannot pay the reward
    // or advance the mission twice. SetLevelData sets it again.
    MissionContinue = false;
    StartRoutine(MissionEndSteps(Status, delay));
}

// The result panel appears 1 + delay seconds after the call: two seconds for a win by kills, three
// for LateMissionFailed. The analytics event follows one second later.
Routine MyGameManager::MissionEndSteps(bool Status, int delay) {
    if (LD->IsRiffle) {
        RiffleGun->GetComponent<FPS_Player>()->StartShooting(false);
    }
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayMusic(false);
    }
    if (Status) {
        UpdateCashInBank(50);
        TotalScoreTxt->SetText(std::to_string(headshotTotalScore + 50));
    } else {
        PlayerDied.Raise();
    }
    Gp_Panel->SetActive(false);
    co_await Seconds(1.0f);

    if (SfxHandler::Instance) {
        if (Status) {
            SfxHandler::Instance->PlayGameWinSound();
        } else {
            SfxHandler::Instance->PlayGameLoseSound();
        }
    }
    if (!Status) {
        MainCamera->GetComponent<ThirdPersonOrbitCamBasic>()->ActiveMFCam(LD->CamTargetPos);
    }
    co_await Seconds(static_cast<float>(delay));

    if (Status) {
        // Missions come in blocks of five with one boss picture per block. Mission 7 gives place 2
        // and block 1: icons 0 to 2 light up, the left picture is boss 0 and the right one boss 1.
        // Block 0 has no earlier boss, so its left picture is hidden; from mission 50 on the block
        // stays at 9.
        const int place = CurrentMissionNo % 5;
        for (int i = 0; i < MC_ProgressionSprites.Count(); ++i) {
            MC_ProgressionSprites[i]->SetActive(i <= place);
        }
        const int block = std::min(CurrentMissionNo / 5, 9);
        if (block == 0) {
            BossPreviewMcL->GetTransform().GetChild(0).GetGameObject().SetActive(false);
            BossPreviewMcL->SetEnabled(false);
        } else {
            BossPreviewMcL->SetSprite(BossPreviewSprites[block - 1]);
        }
        BossPreviewMcR->SetSprite(BossPreviewSprites[block]);
        BaseNameTxt->SetText(BaseNameStrings[block]);
        Tween::MoveLocalX(*ProgressionIcon, static_cast<float>(PiX[place]), 1.0f);

        // With ten missions, a stored 8 becomes 9 and sets the flag "Level9"; a stored 9 falls to
        // the other branch.
        const int stored = StoredSettings::GetInt(StoredKeys::kCurrentMission, 0);
        if (stored < Missions.Count() - 1) {
            StoredSettings::SetInt(StoredKeys::kCurrentMission, stored + 1);
            StoredSettings::SetInt(StoredKeys::UnlockKey(StoredKeys::kMissionUnlock, stored + 1), 1);
        } else {
            // After the last mission the game starts over at mission 0.
            StoredSettings::SetInt(StoredKeys::kCurrentMission, 0);
        }
        completePanel->SetActive(true);
    } else {
        failPanel->SetActive(true);
    }
    co_await Seconds(1.0f);

    MissionNoEvent = StoredSettings::GetInt(StoredKeys::kCurrentMission, 0) + 1;
    if (Status) {
        Analytics::LevelCompleted(MissionNoEvent);
    } else {
        Analytics::LevelFailed(MissionNoEvent);
    }
    if (StoredSettings::GetInt(StoredKeys::kVibration, 1) == 1) {
        Haptics::Play(Status ? HapticPreset::Success : HapticPreset::Warning);
    }
}

// Shows its panel at once, without the waits, camera move or analytics of MissionEndSteps.
void MyGameManager::YouDied() {
    Gp_Panel->SetActive(false);
    YouDiedPanel->SetActive(true);
    PlayerDied.Raise();
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayGameLoseSound();
    }
}

void MyGameManager::ResetMission() {
    SfxHandler::PlayClick(0);
    // Must be stored before the reload, which discards the manager's own fields.
    StoredSettings::SetInt(StoredKeys::kPlayingMission, 1);
    StartRoutine(ResetmissionSteps(1));
}

void MyGameManager::Home() {
    SfxHandler::PlayClick(0);
    StartRoutine(ResetmissionSteps(0));
}

// The loading panel goes up before the wait, so it covers the screen until the scene is loaded
// again.
Routine MyGameManager::ResetmissionSteps(int Delay) {
    if (!LoadingPanel->ActiveSelf()) {
        LoadingPanel->SetActive(true);
    }
    co_await Seconds(static_cast<float>(Delay));
    GetEngine().Scenes().LoadScene(GetGameObject().GetScene().BuildIndex());
}

}  // namespace vantage
