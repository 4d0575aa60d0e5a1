// What the bot must not do in a mission: the rules of particular missions that a player reads in the
// briefing and that end the mission on one careless shot.
#pragma once

namespace vantage {

struct BotTarget;

struct BotRules {
    // A shot that hits anything but an enemy soldier ends the mission.
    bool wrongShotFails = false;
    // Shots that hit something, at most; -1 when shots are not counted.
    int shotAllowance = -1;

    // The game's own mission-number rules (game/MissionRules.h): wrong shots that fail, shots counted
    // against the kills needed.
    static BotRules ForMission(int mission, int kills);

    bool Careful() const { return wrongShotFails || shotAllowance >= 0; }
    // Whether a careful player takes this shot: where shots are judged only a soldier, and where they are
    // counted only his head.
    bool Allows(const BotTarget& target) const;
};

}  // namespace vantage
