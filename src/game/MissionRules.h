// The rules that particular mission numbers add to play, in one table: set-up, the shot, kill tracking,
// the mission end and the test player all read it. The mission table of the scene generator gives the same
// missions their walks and bosses (the shipped-scene test checks that the two agree).
#pragma once

#include <algorithm>
#include <span>

namespace vantage::MissionRules {

// The town's traffic drives.
inline constexpr int kAmbientTraffic[] = {0, 1, 2};
// A shot that hits anything but a live enemy soldier fails the mission.
inline constexpr int kWrongShotFails[] = {3, 6, 31, 41};
// Walking boss missions: the player walks to a new post after each of the first three kills, and the boss
// counter shows the boss icon.
inline constexpr int kWalkingBoss[] = {4, 9, 19, 24, 34};
// Boss missions without a walk: the boss counter shows the boss icon.
inline constexpr int kBossCounter[] = {14, 26, 29, 39, 44, 49};
// The row of shot icons shows from the start.
inline constexpr int kShotIcons[] = {11, 33};
// Shots are counted against the kills needed, and the icons go out one by one.
inline constexpr int kCountsShots[] = {11, 33, 35};
// The mission's Extra shows when it succeeds.
inline constexpr int kExtraOnSuccess[] = {12};
// A killed boss leaves the portrait without its defeated mark.
inline constexpr int kNoDefeatedMark[] = {26};
// The kill counter's background shows the boss icon.
inline constexpr int kBossOnKillCounter[] = {27};
// Every shot that hits something fails the mission three seconds later, unless it has ended before.
inline constexpr int kLateFailure[] = {36};

inline bool Has(std::span<const int> rule, int mission) {
    return std::find(rule.begin(), rule.end(), mission) != rule.end();
}

}  // namespace vantage::MissionRules
