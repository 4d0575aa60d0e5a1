/*
 * Scores a finished run and writes it as one line of JSON. ToJson calls Difficulty itself, so the
 * figure follows the fields as they are then.
 */
#include "app/bot/BotReport.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vantage {

namespace {
constexpr float kSecondsPerMiss = 2.0f;
constexpr float kSecondsPerDamage = 0.2f;
constexpr float kSecondsForALoss = 60.0f;

// Tenths of a second are all a designer reads, and they keep the line stable across compilers.
double Tenths(float value) {
    return std::round(static_cast<double>(value) * 10.0) / 10.0;
}
}  // namespace

float BotReport::Difficulty() const {
    // A lost run of 40 s with 10 shots, 7 hits and 25 damage gives 40 + 6 + 5 + 60 = 111.
    return seconds + kSecondsPerMiss * static_cast<float>(shots - hits) +
           kSecondsPerDamage * static_cast<float>(damageTaken) + (won ? 0.0f : kSecondsForALoss);
}

std::string BotReport::ToJson() const {
    // The ordered type keeps the keys in the order they are added here.
    nlohmann::ordered_json line;
    if (arena >= 0) {
        line["arena"] = arena;
    } else {
        line["mission"] = mission;
    }
    line["seed"] = seed;
    line["won"] = won;
    line["outcome"] = outcome;
    line["seconds"] = Tenths(seconds);
    line["shots"] = shots;
    line["hits"] = hits;
    line["head_shots"] = headShots;
    line["kills"] = kills;
    line["damage_taken"] = damageTaken;
    line["cash_earned"] = cashEarned;
    // Any negative time is written as exactly -1.
    line["first_target_seconds"] = firstTargetSeconds < 0.0f ? -1.0 : Tenths(firstTargetSeconds);
    line["difficulty"] = Tenths(Difficulty());
    return line.dump();
}

}  // namespace vantage
