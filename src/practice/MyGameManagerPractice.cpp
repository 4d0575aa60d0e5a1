/*
 * Moves the player from the mode menu into a practice arena and steps its targets.
 * SetPracticeModeOn starts the SetPractiseMode routine, which first binds the player, camera and
 * level members, then reveals figure, weapon, view and HUD in stages between timed waits. Those
 * members are shared with the rest of MyGameManager, so the binding has to come before the stages
 * that read them.
 */
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFault.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace vantage {

namespace {
constexpr int kZombieSky = 1;

// A root object raises a SceneFault carrying its path, so a wrongly built scene is reported by
// name instead of ending in a null dereference.
GameObject& ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    if (parent == nullptr) {
        throw SceneFault(object.Path() + " has no parent to hide");
    }
    return parent->GetGameObject();
}
}  // namespace

int MyGameManager::ArenaAtStart = -1;

void MyGameManager::OpenArenaAtStart(int No) {
    ArenaAtStart = No;
}

void MyGameManager::SetPracticeModeOn(int No) {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayBtnSfx(0);
    }
    StartRoutine(SetPractiseMode(No));
}

// An arena starts without the mission state: MissionEnd stays unarmed and nothing is reported.
Routine MyGameManager::SetPractiseMode(int No) {
    ZombieModePanel->SetActive(false);
    PracticeModePanel->SetActive(false);
    IA_Cars->SetActive(false);
    LoadingPanel->SetActive(true);

    // With nothing stored the first character is taken; a stored number is used as the index as it
    // is, so it must lie within Characters.
    PlayerCharacter = Characters[StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0)];
    PlayerAnim = PlayerCharacter->GetComponent<Animator>();
    PC = PlayerCharacter->GetComponent<PlayerController>();
    ML = MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();

    GameObject& arena = *PracticeModes[No];
    arena.SetActive(true);
    // LD must point to the new arena before the spawn, weapon, crosshair and target steps below,
    // which all read it.
    LD = arena.GetComponent<LevelData>();
    Transform& spawn = *LD->PlayerSpawnPoint;
    Player->GetTransform().SetPosition(spawn.Position());
    const float spawnYaw = spawn.EulerAngles().y;
    if (LD->IsZombieMode) {
        ML->UpdateMaxAngleWide(spawnYaw);
        RenderSettings::Current().SetSkybox(SkyBoxes[kZombieSky]);
        if (SfxHandler::Instance) {
            SfxHandler::Instance->PlayMusicZombie(true);
        }
    } else {
        ML->UpdateMaxAngle(spawnYaw);
    }
    Player->SetActive(true);
    co_await Seconds(0.25f);

    PlayerCharacter->GetTransform().SetPosition(PlayerRefPos->Position());
    PlayerCharacter->SetActive(!LD->IsRiffle);
    RiffleGun->SetActive(LD->IsRiffle);
    co_await Seconds(0.5f);

    LoadingPanel->SetActive(false);
    // The target is set before turning is allowed; the turn then has the one second until
    // PlayercanRotate is cleared again.
    P_TargetRotation = ML->CharacterRotation(100.0f);
    PlayercanRotate = true;
    co_await Seconds(1.0f);

    CrossHair->GetComponent<Image>()->SetSprite(
        CrosshairSprites[StoredSettings::GetInt(StoredKeys::kCurrentGun, 0)]);
    ShowWeaponCrossHair();
    PlayercanRotate = false;
    GameObject& killCounter = ParentOf(KillCountTxt->GetGameObject());
    if (LD->IsZombieMode) {
        killCounter.SetActive(false);
        LD->CreateZombieWave();
    } else {
        LD->ActiveNext();
        // Goes one level higher than the zombie branch: this hides the grandparent of
        // KillCountTxt, with everything beneath it.
        ParentOf(killCounter).SetActive(false);
    }
    Gp_Panel->SetActive(true);
}

void MyGameManager::ActiveNextTargetPracticeMode() {
    LD->ActiveNext();
}

}  // namespace vantage
