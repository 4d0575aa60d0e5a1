// One mission played by the bot from a fresh load of the game scene to its result panel.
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
    std::uint64_t seed = 1;
    // Seconds of play before the bot gives up; and of play with no soldier in sight.
    float timeLimit = 300.0f;
    float blindLimit = 30.0f;
    // The mission's own rules unless given.
    std::optional<BotRules> rules;
    MissionBot::Skill skill;

    // Loads the engine's first scene into the mission and plays it. The engine's build list and stored
    // settings are the caller's; nullopt, with the loader's message in `failure`, when the scene does not
    // load. Frames are 1/60 s.
    std::optional<BotReport> Play(Engine& engine, std::string& failure) const;
};

}  // namespace vantage
