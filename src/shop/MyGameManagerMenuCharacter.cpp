#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"

namespace vantage {

void MyGameManager::ActiveMM_Character(int No) {
    for (int i = 0; i < MM_Characters.Count(); ++i) {
        MM_Characters[i]->SetActive(i == No);
    }
}

}  // namespace vantage
