// What one bot run of a mission or arena found: the outcome, what it took, and a difficulty figure for
// designers.
#pragma once

#include <cstdint>
#include <string>

namespace vantage {

struct BotReport {
    int mission = 0;
    int arena = -1;  // the arena played in place of a mission
    std::uint64_t seed = 0;
    bool won = false;
    // "won", "the player died", "the mission failed", "time ran out", "no enemy in sight"; an arena:
    // "played its time" (won) or "the player died"
    std::string outcome;
    float seconds = 0.0f;  // of play, from the end of set-up to the result panel, in real (unscaled) time
    int shots = 0;
    int hits = 0;       // shots whose ray met a target: a soldier, a static target, a helicopter, a zombie
    int headShots = 0;  // of those, on a head zone
    int kills = 0;      // soldiers and targets of a mission, zombies of an arena
    int damageTaken = 0;
    int cashEarned = 0;
    float firstTargetSeconds = -1.0f;  // until the line of sight first rested on a target; -1: never

    // Seconds of play, plus 2 s for each shot that missed its target, plus 1 s for each 5 points of damage
    // taken; a lost mission adds 60. See DESIGN.md.
    float Difficulty() const;
    // One line of JSON, fields in the order above ("arena" in place of "mission" for an arena), then
    // "difficulty".
    std::string ToJson() const;
};

}  // namespace vantage
