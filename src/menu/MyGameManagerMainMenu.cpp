#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"

namespace vantage {

void MyGameManager::PlayGame() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayBtnSfx(0);
    }
    StartRoutine(SetLevelData());
}

}  // namespace vantage
