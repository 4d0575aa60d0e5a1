// The seven-day reward calendar of the menu: one claim a day on consecutive days, day 1 to 7 and round
// again, with a countdown to the next claim. Its record lives in stored settings, so a claim and the reward
// the game hands out for it reach the disk in the same save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Button;
class Text;

// One day's button and its three looks, exactly one of which shows.
struct DailyRewardDay {
    Ref<Button> Press;
    Ref<GameObject> Claimed;    // a day before the current one
    Ref<GameObject> Claimable;  // the current day, while claiming is allowed
    Ref<GameObject> Later;      // a later day, or the current one before its time
    VANTAGE_FIELDS(Press, Claimed, Claimable, Later);
};

class DailyRewardCalendar final : public Component {
public:
    static constexpr const char* kRecordKey = "DailyRewardCalendar";
    static constexpr int kDays = 7;
    static constexpr std::int64_t kClaimInterval = 24 * 3600;
    // This long without a claim, the calendar starts again at day 1.
    static constexpr std::int64_t kStreakBreak = 48 * 3600;

    // A day button's click: claims `day` when it is the current day and claiming is allowed, then calls
    // the reward operation with the day's number.
    void Claim(int day);
    VANTAGE_OPS(Claim);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Reads the record and brings it up to the present time (a clock set back, a broken streak).
    void Settle();
    bool ClaimAllowed() const;
    // "Available for claim." or the time left as the hours, minutes and seconds still to run.
    std::string CountdownText() const;
    void Store();
    void ShowLooks();
    void ShowCountdown();

    List<DailyRewardDay> Days;
    Ref<Text> Countdown;
    Ref<Component> RewardTarget;
    std::string RewardOperation;
    VANTAGE_FIELDS(Days, Countdown, RewardTarget, RewardOperation);

    std::optional<std::int64_t> lastClaim_;
    int day_ = 1;
    std::int64_t now_ = 0;
    std::int64_t shownSecond_ = 0;
    bool shownAllowed_ = false;
};

}  // namespace vantage
