#include <algorithm>
#include <string>

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/StoredSettings.h"

namespace vantage {

namespace {
// Items 1 to count - 1: item 0 is free and has no key.
void UnlockFrom(const char* prefix, int count) {
    for (int n = 1; n < count; ++n) {
        StoredSettings::SetInt(StoredKeys::UnlockKey(prefix, n), 1);
    }
}
}  // namespace

void MyGameManager::OnClickDailyReward(bool Active) {
    SfxHandler::PlayClick(0);
    DailyRewardPanel->SetActive(Active);
}

void MyGameManager::DailyRewardCollect(int i) {
    Log::Info(std::to_string(i) + " Daily Reward");
    switch (i) {
        case 1:
            // The zombie mode is open to everyone; the day is named after it and hands out nothing.
            Log::Info("Zombie Mode Unlocked");
            break;
        case 2:
            UpdateCashInBank(500);
            Log::Info("500 c");
            break;
        case 3:
            StoredSettings::SetInt(StoredKeys::UnlockKey(StoredKeys::kGunUnlock, 1), 1);
            Log::Info("Unlock Gun2");
            break;
        case 4:
            UpdateCashInBank(1000);
            Log::Info("1000 c");
            break;
        case 5:
            StoredSettings::SetInt(StoredKeys::UnlockKey(StoredKeys::kCharacterUnlock, 3), 1);
            Log::Info("Unlock Character 4");
            break;
        case 6:
            // Every gun and, on day 7, every character: guns 1 and 2 and characters 1 to 4 at least, and
            // any further ones the shop offers, so that "all" holds for a larger shop too.
            UnlockFrom(StoredKeys::kGunUnlock, std::max(3, GunsBtns.Count()));
            Log::Info("Unlock all Guns");
            break;
        case 7:
            UnlockFrom(StoredKeys::kCharacterUnlock, std::max(5, CharacterBtns.Count()));
            Log::Info("Unlock All characters");
            break;
        default:
            break;
    }
}

}  // namespace vantage
