#include "app/bot/BotRules.h"

#include "app/bot/BotTarget.h"

namespace vantage {

BotRules BotRules::ForMission(int mission, int kills) {
    BotRules rules;
    switch (mission) {
        case 3:
        case 6:
        case 31:
        case 41:
            rules.wrongShotFails = true;
            break;
        case 11:
        case 33:
        case 35:
            rules.shotAllowance = kills;
            break;
        default:
            break;
    }
    return rules;
}

bool BotRules::Allows(const BotTarget& target) const {
    if (Careful() && target.kind != BotTarget::Kind::Zone) {
        return false;
    }
    return shotAllowance < 0 || target.head;
}

}  // namespace vantage
