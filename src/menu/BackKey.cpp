#include "menu/BackKey.h"

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace vantage {

VANTAGE_COMPONENT(BackKey);

void BackKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) {
        return;
    }
    MyGameManager& manager = *MyGameManager::Instance;
    if (manager.SettingsPanel->ActiveSelf()) {
        manager.OnClickSettings(false);
        return;
    }
    if (manager.DailyRewardPanel->ActiveSelf()) {
        manager.OnClickDailyReward(false);
        return;
    }
    if (paused) {
        paused = false;
        Time::SetTimeScale(1.0f);
    } else if (manager.Gp_Panel->ActiveInHierarchy() && Time::TimeScale() == 1.0f) {
        // The bullet camera's slow motion owns the time scale while it runs, so a flight is never paused.
        paused = true;
        Time::SetTimeScale(0.0f);
    }
}

}  // namespace vantage
