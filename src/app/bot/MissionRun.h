// One bot run from a fresh load of the game scene: a mission played to its result panel, or a free-play
// arena played for a fixed time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/bot/BotReport.h"
#include "app/bot/BotRules.h"
#include "app/bot/MissionBot.h"

namespace vantage {

class Engine;

struct MissionRun {
    int mission = 0;
    // An arena (0 the practice range, 1 rifle zombies, 2 prisoners) in place of the mission, when set.
    int arena = -1;
    std::uint64_t seed = 1;
    // Seconds of play before the bot gives up on a mission, or that it plays an arena for; and of play with
    // no target in sight that end a mission.
    float timeLimit = 300.0f;
    float blindLimit = 30.0f;
    // The mission's own rules unless given.
    std::optional<BotRules> rules;
    MissionBot::Skill skill;

    // The fixed time of an arena run.
    static constexpr float kArenaSeconds = 60.0f;

    // Loads the engine's first scene into the mission or arena and plays it. The engine's build list and
    // stored settings are the caller's; nullopt, with the loader's message in `failure`, when the scene does
    // not load. Frames are 1/60 s.
    std::optional<BotReport> Play(Engine& engine, std::string& failure) const;
};

}  // namespace vantage
