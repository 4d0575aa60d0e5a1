#include <string>

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/storage/StoredSettings.h"

namespace vantage {

namespace {
// A stored number that indexes none of the scene's `count` items is read as `nearest` from now on: one
// log line, and the corrected value goes out with the next save.
void Correct(const char* key, int count, const char* items, int nearest) {
    const int stored = StoredSettings::GetInt(key, 0);
    if (count == 0 || (stored >= 0 && stored < count)) {
        return;
    }
    Log::Warning(std::string("Stored settings: \"") + key + "\" " + std::to_string(stored) +
                 " is none of the " + std::to_string(count) + " " + items + "; read as " +
                 std::to_string(nearest));
    StoredSettings::SetInt(key, nearest);
}
}  // namespace

void MyGameManager::CorrectStoredChoices() {
    const int missions = Missions.Count();
    const int mission = StoredSettings::GetInt(StoredKeys::kCurrentMission, 0);
    Correct(StoredKeys::kCurrentMission, missions, "missions", mission < 0 ? 0 : missions - 1);
    Correct(StoredKeys::kCurrentGun, CrosshairSprites.Count(), "guns", 0);
    Correct(StoredKeys::kCurrentCharacter, Characters.Count(), "characters", 0);
}

}  // namespace vantage
