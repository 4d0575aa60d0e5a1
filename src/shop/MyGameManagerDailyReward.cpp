#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"

namespace vantage {

void MyGameManager::OnClickDailyReward(bool Active) {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayBtnSfx(0);
    }
    DailyRewardPanel->SetActive(Active);
}

}  // namespace vantage
