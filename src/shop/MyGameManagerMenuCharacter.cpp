#include <string>

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vantage {

void MyGameManager::ActiveMM_Character(int No) {
    // A stored selection past the scene's characters (an edited or foreign settings file) shows the free
    // character 0 rather than an empty stage.
    if ((No < 0 || No >= MM_Characters.Count()) && MM_Characters.Count() > 0) {
        Log::Warning("the menu has no character " + std::to_string(No) + "; character 0 stands in");
        No = 0;
    }
    for (int i = 0; i < MM_Characters.Count(); ++i) {
        MM_Characters[i]->SetActive(i == No);
    }
}

}  // namespace vantage
