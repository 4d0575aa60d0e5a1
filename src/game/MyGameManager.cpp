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
