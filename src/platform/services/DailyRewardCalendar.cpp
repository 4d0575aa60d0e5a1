/*
 * Runs a repeating calendar of daily rewards whose state, the day to claim next and the time of
 * the last claim, lives in one stored JSON record. Settle reads the clock and that record and
 * repairs or resets them; the claim test, the looks and the countdown all work from what it leaves
 * behind, so it has to run first. Update repeats this when the clock's second changes, and a claim
 * does so before deciding.
 */
#include "platform/services/DailyRewardCalendar.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/WallClock.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBinding.h"

namespace vantage {

namespace {
constexpr int kRecordVersion = 1;

// Why a stored record cannot be used; empty when it can.
std::string ReadRecord(const std::string& text, std::optional<std::int64_t>& lastClaim, int& day) {
    // With exceptions turned off, a parse error comes back as a discarded value.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        return "not a JSON object";
    }
    for (const auto& [key, value] : record.items()) {
        if (key != "version" && key != "day" && key != "lastClaim") {
            return "unknown field " + key;
        }
    }
    if (!record.contains("version") || record["version"] != kRecordVersion) {
        return "not version " + std::to_string(kRecordVersion);
    }
    // The type is tested before the value is read, and the range is checked in 64 bits, so a huge
    // number cannot be narrowed into a valid day.
    if (!record.contains("day") || !record["day"].is_number_integer() ||
        record["day"].get<std::int64_t>() < 1 ||
        record["day"].get<std::int64_t>() > DailyRewardCalendar::kDays) {
        return "the day is not 1 to 7";
    }
    if (record.contains("lastClaim") &&
        (!record["lastClaim"].is_number_integer() || record["lastClaim"].get<std::int64_t>() < 0)) {
        return "the last claim is not a time after 1970 in whole seconds";
    }
    // Written only once every check has passed, so a refused record leaves the caller's values
    // alone.
    day = record["day"].get<int>();
    lastClaim.reset();
    if (record.contains("lastClaim")) {
        lastClaim = record["lastClaim"].get<std::int64_t>();
    }
    return {};
}
}  // namespace

VANTAGE_COMPONENT(DailyRewardCalendar);

void DailyRewardCalendar::OnEnable() {
    Settle();
    ShowLooks();
    ShowCountdown();
}

void DailyRewardCalendar::Update() {
    if (WallClock::Now() == shownSecond_) {
        return;
    }
    // Kept from before Settle, which may change the day, so that the looks are redone only when
    // they differ.
    const bool wasAllowed = shownAllowed_;
    const int wasDay = day_;
    Settle();
    if (ClaimAllowed() != wasAllowed || day_ != wasDay) {
        ShowLooks();
    }
    ShowCountdown();
}

void DailyRewardCalendar::Settle() {
    now_ = WallClock::Now();
    if (StoredSettings::HasKey(kRecordKey)) {
        const std::string why = ReadRecord(StoredSettings::GetString(kRecordKey, ""), lastClaim_, day_);
        if (!why.empty()) {
            Log::Warning("Daily reward calendar: the stored record is damaged (" + why +
                         "); a fresh calendar starts at day 1");
            lastClaim_.reset();
            day_ = 1;
            // Replacing the damaged record keeps the warning from being logged again at every
            // later Settle.
            Store();
        }
    } else {
        // Nothing is stored here; without a record the calendar simply stands at day 1, unclaimed.
        lastClaim_.reset();
        day_ = 1;
    }
    if (!lastClaim_) {
        return;
    }
    if (now_ < *lastClaim_) {
        // The clock was set back: the wait starts over from now, so the day already claimed is not paid
        // twice.
        lastClaim_ = now_;
        Store();
    } else if (now_ - *lastClaim_ >= kStreakBreak && day_ != 1) {
        // The test for day 1 above keeps a long-broken streak from being stored again every
        // second.
        day_ = 1;
        Store();
    }
}

void DailyRewardCalendar::Store() {
    nlohmann::json record = {{"version", kRecordVersion}, {"day", day_}};
    if (lastClaim_) {
        record["lastClaim"] = *lastClaim_;
    }
    StoredSettings::SetString(kRecordKey, record.dump());
}

// Measures from `now_` as Settle left it, not from the live clock; Settle also sees to it that the
// last claim is not later than `now_`.
bool DailyRewardCalendar::ClaimAllowed() const {
    return !lastClaim_ || now_ - *lastClaim_ >= kClaimInterval;
}

std::string DailyRewardCalendar::CountdownText() const {
    if (ClaimAllowed()) {
        return "Available for claim.";
    }
    const std::int64_t elapsed = now_ - *lastClaim_;
    const std::int64_t hours = elapsed / 3600;
    const std::int64_t minutes = elapsed / 60 % 60;
    const std::int64_t seconds = elapsed % 60;
    return std::to_string(23 - hours) + ":" + std::to_string(59 - minutes) + ":" +
           std::to_string(60 - seconds);
}

void DailyRewardCalendar::Claim(int day) {
    Settle();
    if (day != day_ || !ClaimAllowed()) {
        return;
    }
    lastClaim_ = now_;
    // Day 3 leads to day 4, while the last day, equal to kDays, gives 0 + 1 and wraps to day 1.
    day_ = day % kDays + 1;
    // Stored before the reward is invoked: Settle rereads the record, so a claim made from inside
    // the reward finds this one already counted.
    Store();
    ShowLooks();
    ShowCountdown();
    UiBinding(RewardTarget, RewardOperation, OpArg(day)).Invoke(*this);
}

void DailyRewardCalendar::ShowLooks() {
    const bool allowed = ClaimAllowed();
    for (int i = 0; i < Days.Count(); ++i) {
        const DailyRewardDay& entry = Days[i];
        const int day = i + 1;
        // Exactly one of the three looks is active for each entry. With day 3 next but not yet
        // allowed, days 1 and 2 show as claimed and the rest as later.
        const bool claimable = day == day_ && allowed;
        entry.Claimed->SetActive(day < day_);
        entry.Claimable->SetActive(claimable);
        entry.Later->SetActive(day >= day_ && !claimable);
        entry.Press->SetInteractable(claimable);
    }
}

void DailyRewardCalendar::ShowCountdown() {
    // What Update compares against to decide whether anything needs redrawing.
    shownSecond_ = now_;
    shownAllowed_ = ClaimAllowed();
    if (Countdown) {
        Countdown->SetText(CountdownText());
    }
}

}  // namespace vantage
