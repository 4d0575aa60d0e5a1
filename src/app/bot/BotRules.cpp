#include "app/bot/BotRules.h"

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

}  // namespace vantage
