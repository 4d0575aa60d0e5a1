// What the bot must not do in a mission: the rules of particular missions that a player reads in the
// briefing and that end the mission on one careless shot.
#pragma once

namespace vantage {

struct BotRules {
    // A shot that hits anything but an enemy soldier ends the mission.
    bool wrongShotFails = false;
    // Shots that hit something, at most; -1 when shots are not counted.
    int shotAllowance = -1;

    // The game's own mission-number rules (game/MissionRules.h): wrong shots that fail, shots counted
    // against the kills needed.
    static BotRules ForMission(int mission, int kills);

    bool Careful() const { return wrongShotFails || shotAllowance >= 0; }
};

}  // namespace vantage
