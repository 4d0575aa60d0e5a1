// The names under which the game keeps its progress and settings between runs: the players' saved files
// hold these, so a name never changes.
#pragma once

#include <string>
#include <string_view>

namespace vantage::StoredKeys {

inline constexpr const char* kTotalCash = "TotalCash";
// The balance of a first start, before anything is stored.
inline constexpr int kStartingCash = 10;
inline constexpr const char* kCurrentMission = "CurrentMission";
inline constexpr const char* kCurrentGun = "CurrentGun";
inline constexpr const char* kCurrentCharacter = "CurrentCharacter";
// 1 while the next load of the game scene is to set up the current mission instead of showing the menu.
inline constexpr const char* kPlayingMission = "PlayingMission";
inline constexpr const char* kVibration = "Vib";
inline constexpr const char* kSoundVolume = "SoundCheck";
inline constexpr const char* kMusicVolume = "MusicCheck";
// 1 once the aim tutorial's hand has been shown, once the first start has opened the daily rewards.
inline constexpr const char* kTutorialShown = "TutorialActive";
inline constexpr const char* kDailyRewardShown = "DailyReward";

// Unlock flags are 1 under an item kind's prefix followed by the item's number ("Gun2", "Player3",
// "Level7"); the scene's lockers name their kind with the same prefix (`Mylocker.MyName`).
inline constexpr const char* kGunUnlock = "Gun";
inline constexpr const char* kCharacterUnlock = "Player";
inline constexpr const char* kMissionUnlock = "Level";

inline std::string UnlockKey(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace vantage::StoredKeys
