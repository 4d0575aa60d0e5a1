/*
 * Derives the bot's shooting limits from the mission number and tests single targets against them.
 */
#include "app/bot/BotRules.h"

#include "app/bot/BotTarget.h"
#include "game/MissionRules.h"

namespace vantage {

BotRules BotRules::ForMission(int mission, int kills) {
    BotRules rules;
    rules.wrongShotFails = MissionRules::Has(MissionRules::kWrongShotFails, mission);
    if (MissionRules::Has(MissionRules::kCountsShots, mission)) {
        rules.shotAllowance = kills;
    }
    return rules;
}

bool BotRules::Allows(const BotTarget& target) const {
    if (Careful() && target.kind != BotTarget::Kind::Zone) {
        return false;
    }
    // Where shots are counted, a soldier's body is refused and his head passes.
    return shotAllowance < 0 || target.head;
}

}  // namespace vantage
