/*
 * Checks the seven-day reward calendar: which day may be claimed, how the countdown runs, what
 * each day pays, and how the record copes with clock changes, damage and a save to disk. Calendar
 * wraps the shop scene; Press clicks a day's button, Wait moves the wall clock, and Looks and
 * Countdown read the result off the panel. The payout tests call DailyRewardCollect directly and
 * so bypass the rules about which day is due. Settings meant to shape the start have to be stored
 * before the scene loads.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/services/WallClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"
#include "support/TempFolder.h"

using namespace vantage;
using namespace vantage::test;

namespace {
constexpr std::int64_t kHour = 3600;
const char* const kRewardPanel = "Canvas/DailyRewardPanel";

// The shop fixture at its first start: the daily reward panel opens by itself.
class Calendar : public GameScene {
public:
    Calendar() : GameScene("shop/shop.json") {}

    // Kept apart from the constructor so that a test can store settings or install its own store
    // before the scene loads.
    void Start() {
        Load();
        Step();
    }
    // Which look each day shows: C claimed, A claimable, L later.
    std::string Looks() {
        std::string looks;
        for (int day = 1; day <= 7; ++day) {
            const std::string path = std::string(kRewardPanel) + "/Day" + std::to_string(day);
            // Exactly one of the three marks should show. None or several at once give '?', so a
            // half-switched day cannot pass for a valid look.
            const int shown = (IsShown(path + "/Claimed") ? 1 : 0) + (IsShown(path + "/Claimable") ? 1 : 0) +
                              (IsShown(path + "/Later") ? 1 : 0);
            looks += shown != 1                     ? '?'
                     : IsShown(path + "/Claimed")   ? 'C'
                     : IsShown(path + "/Claimable") ? 'A'
                                                    : 'L';
        }
        return looks;
    }
    void Press(int day) { Click(std::string(kRewardPanel) + "/Day" + std::to_string(day)); }
    // Moves the wall clock and lets the calendar see the new second.
    void Wait(std::int64_t seconds) {
        // The wait is one jump of the clock followed by a single frame, not simulated time. A
        // negative count sets the clock back.
        WallClock::Advance(seconds);
        Step();
    }
    std::string Countdown() { return TextOf(std::string(kRewardPanel) + "/Countdown"); }
    // The fallback of 10 is the balance of a player with nothing stored yet, which is why 500 from
    // day 2 reads as 510.
    int Cash() { return StoredSettings::GetInt("TotalCash", 10); }
};

// The keys in owned are stored as 1 before the claim; those in unlocked must be 1 after it in
// addition.
struct RewardCase {
    const char* name;
    int day;
    std::vector<const char*> owned;  // before the claim
    int cash;
    std::vector<const char*> unlocked;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class DayReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(DayReward, HandsOutTheDaysCashOrUnlocksAndNothingElse) {
    const RewardCase& c = GetParam();
    Calendar game;
    // Stored before Start; the tests that work through the open panel leave this flag unset.
    StoredSettings::SetInt("DailyReward", 1);
    game.Start();
    for (const char* key : c.owned) {
        StoredSettings::SetInt(key, 1);
    }
    // A copy of the whole settings table, taken after the owned keys are stored and before the
    // claim. With the expected changes applied to it, the comparison also catches a key that the
    // claim should not have touched.
    SettingsTable expected = game.GetEngine().Get<SettingsStore>().Table();
    expected.SetInt("TotalCash", 10 + c.cash);
    for (const char* key : c.unlocked) {
        expected.SetInt(key, 1);
    }
    // Drops the lines from loading, so that the first line left belongs to the claim.
    game.ClearLog();
    game.Manager().DailyRewardCollect(c.day);
    EXPECT_TRUE(game.GetEngine().Get<SettingsStore>().Table() == expected);
    EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), std::to_string(10 + c.cash));
    ASSERT_FALSE(game.LogLines().empty());
    EXPECT_EQ(game.LogLines().front(), std::to_string(c.day) + " Daily Reward");
}

// The shop fixture sells guns 0 to 2, so day 6 with Gun1 owned adds just Gun2. Day 7 with Player2
// owned adds characters 1, 3 and 4. Day 8 does not exist: it pays nothing, yet its log line is
// still expected.
INSTANTIATE_TEST_SUITE_P(
    Days, DayReward,
    ::testing::Values(RewardCase{"Day1GivesNothing", 1, {}, 0, {}}, RewardCase{"Day2", 2, {}, 500, {}},
                      RewardCase{"Day3", 3, {}, 0, {"Gun1"}}, RewardCase{"Day4", 4, {}, 1000, {}},
                      RewardCase{"Day5", 5, {}, 0, {"Player3"}},
                      RewardCase{"Day6WithGun1Owned", 6, {"Gun1"}, 0, {"Gun2"}},
                      RewardCase{
                          "Day7WhateverWasBought", 7, {"Player2"}, 0, {"Player1", "Player3", "Player4"}},
                      RewardCase{"NoSuchDay", 8, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyReward, TheFirstStartClaimsDayOneAndWaitsADayForDayTwo) {
    Calendar game;
    game.Start();
    ASSERT_TRUE(game.IsShown(kRewardPanel));
    EXPECT_EQ(game.Looks(), "ALLLLLL");
    EXPECT_EQ(game.Countdown(), "Available for claim.");
    game.Press(2);
    EXPECT_EQ(game.Looks(), "ALLLLLL") << "only the current day takes a claim";

    game.ClearLog();
    game.Press(1);
    EXPECT_EQ(game.Looks(), "CLLLLLL");
    EXPECT_EQ(game.CountLog("1 Daily Reward"), 1);
    EXPECT_EQ(game.Countdown(), "23:59:60");
    game.Press(1);
    game.Press(2);
    EXPECT_EQ(game.CountLog("Daily Reward"), 1) << "one claim a day";

    // One second short of a full day, then the last second, to pin the moment at which day 2
    // opens.
    game.Wait(24 * kHour - 1);
    EXPECT_EQ(game.Looks(), "CLLLLLL");
    game.Wait(1);
    EXPECT_EQ(game.Looks(), "CALLLLL") << "the looks change as claiming becomes allowed";
    EXPECT_EQ(game.Countdown(), "Available for claim.");
    game.Press(2);
    EXPECT_EQ(game.Cash(), 510);
    EXPECT_EQ(game.Looks(), "CCLLLLL");
}

struct CountdownCase {
    std::int64_t elapsed;
    const char* shown;
};

void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.elapsed << " s";
}

class CountdownLabel : public ::testing::TestWithParam<CountdownCase> {};

// The claim starts a wait of 86400 s, and the elapsed seconds come off that.
TEST_P(CountdownLabel, CountsHoursMinutesAndSecondsDown) {
    Calendar game;
    game.Start();
    game.Press(1);
    game.Wait(GetParam().elapsed);
    EXPECT_EQ(game.Countdown(), GetParam().shown);
}

// Seconds run from 60 down to 1 and nothing is padded. After 60 s, 86340 s remain, shown as
// 23:58:60 and not 23:59:0. After 3661 s, 82739 s remain: 22 hours leave 3539 s, which is 58
// minutes and 59 seconds.
INSTANTIATE_TEST_SUITE_P(Elapsed, CountdownLabel,
                         ::testing::Values(CountdownCase{1, "23:59:59"}, CountdownCase{59, "23:59:1"},
                                           CountdownCase{60, "23:58:60"}, CountdownCase{3661, "22:58:59"},
                                           CountdownCase{24 * kHour - 1, "0:0:1"},
                                           CountdownCase{24 * kHour, "Available for claim."}),
                         [](const auto& info) { return "After" + std::to_string(info.param.elapsed) + "s"; });

TEST(DailyReward, AClockSetBackGrantsNoSecondClaimAndTheWaitStartsOver) {
    Calendar game;
    game.Start();
    game.Press(1);
    game.Wait(24 * kHour);
    game.Press(2);
    ASSERT_EQ(game.Cash(), 510);
    // The clock now reads 20 hours before the claim of day 2, so day 3 must be refused. The
    // countdown shows a full day again, counted from the set-back time and not from the old claim.
    game.Wait(-20 * kHour);
    game.Press(3);
    EXPECT_FALSE(StoredSettings::HasKey("Gun1")) << "day 3 is not paid on the day of day 2";
    EXPECT_EQ(game.Countdown(), "23:59:60");
    game.Wait(24 * kHour);
    game.Press(3);
    EXPECT_EQ(StoredSettings::GetInt("Gun1", 0), 1);
}

TEST(DailyReward, FortyEightHoursWithoutAClaimStartAgainAtDayOne) {
    Calendar game;
    game.Start();
    game.Press(1);
    game.Wait(24 * kHour);
    game.Press(2);
    // Counted from the claim of day 2: day 3 opens after 24 hours and stays open until one second
    // before 48.
    game.Wait(48 * kHour - 1);
    EXPECT_EQ(game.Looks(), "CCALLLL") << "a day late still keeps the streak";
    game.Wait(1);
    EXPECT_EQ(game.Looks(), "ALLLLLL");
    game.Press(1);
    // Gun1 is what day 3 pays, so its absence shows that the press claimed day 1 of a new round.
    EXPECT_FALSE(StoredSettings::HasKey("Gun1"));
}

TEST(DailyReward, AfterDaySevenTheWeekStartsOver) {
    Calendar game;
    game.Start();
    for (int day = 1; day <= 7; ++day) {
        game.Press(day);
        // Exactly 24 hours opens the next day and stays well below the 48 hours that would start
        // the week over early.
        game.Wait(24 * kHour);
    }
    EXPECT_EQ(StoredSettings::GetInt("Player4", 0), 1) << "day 7 was paid";
    EXPECT_EQ(game.Looks(), "ALLLLLL");
    game.ClearLog();
    game.Press(1);
    EXPECT_EQ(game.CountLog("1 Daily Reward"), 1);
}

// The records fail in different ways: a day outside 1 to 7, a last claim so far back that
// subtracting it from the present time would overflow 64 bits, and JSON that breaks off.
TEST(DailyReward, ADamagedRecordStartsAFreshCalendarWithOneLogLine) {
    for (const char* record :
         {R"({"version":1,"day":9})", R"({"version":1,"day":3,"lastClaim":-9223372036854775807})",
          "{\"version\":1,", ""}) {
        SCOPED_TRACE(record);
        Calendar game;
        if (*record != '\0') {
            StoredSettings::SetString(DailyRewardCalendar::kRecordKey, record);
        } else {
            // A value of the wrong type: the key holds a number where the calendar keeps a string.
            StoredSettings::SetInt(DailyRewardCalendar::kRecordKey, 4);
        }
        game.Start();
        EXPECT_EQ(game.Looks(), "ALLLLLL");
        // Putting the panel away and bringing it back must not report the same damage a second
        // time.
        game.Manager().OnClickDailyReward(false);
        game.Manager().OnClickDailyReward(true);
        EXPECT_EQ(game.CountLog("stored record is damaged"), 1);
        game.Press(1);
        EXPECT_EQ(game.Looks(), "CLLLLLL");
    }
}

TEST(DailyReward, AClaimAndItsRewardReachTheDiskInOneSave) {
    TempFolder folder;
    {
        Calendar game;
        // Has to come before Start, so that the scene reads and writes its settings through the
        // file in the temporary folder.
        game.GetEngine().Install(std::make_unique<SettingsStore>(folder / "settings.json"));
        game.Start();
        game.Press(1);
        game.Wait(24 * kHour);
        game.Press(2);
        game.Step();
    }
    // A second store reads the file after the game is gone, so only what reached the disk counts.
    // The record names day 3, the next one to claim.
    SettingsStore reread(folder / "settings.json");
    EXPECT_EQ(reread.GetInt("TotalCash", 10), 510);
    EXPECT_NE(reread.GetString(DailyRewardCalendar::kRecordKey, "").find("\"day\":3"), std::string::npos);
}

TEST(DailyReward, ABalanceNearTheLimitIsHeldThereInsteadOfTurningIntoADebt) {
    Calendar game;
    StoredSettings::SetInt("DailyReward", 1);
    // Day 4 pays 1000, and 2147483000 + 1000 is 353 above the largest 32-bit int. The balance has
    // to stop at 2147483647 instead of wrapping to a negative number.
    StoredSettings::SetInt("TotalCash", 2147483000);
    game.Start();
    game.Manager().DailyRewardCollect(4);
    EXPECT_EQ(game.Cash(), 2147483647);
    EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), "2147483647");
}

TEST(DailyReward, DaysSixAndSevenUnlockEveryGunAndCharacterOfTheGamesShop) {
    // Uses the game's own scene and not the shop fixture, so days 6 and 7 cover guns and
    // characters 1 to 4 here.
    GameScene game;
    StoredSettings::SetInt("DailyReward", 1);
    game.Load();
    game.Step();
    game.Manager().DailyRewardCollect(6);
    game.Manager().DailyRewardCollect(7);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(StoredSettings::GetInt("Gun" + std::to_string(n), 0), 1) << n;
        EXPECT_EQ(StoredSettings::GetInt("Player" + std::to_string(n), 0), 1) << n;
    }
    EXPECT_FALSE(StoredSettings::HasKey("Gun5"));
    EXPECT_FALSE(StoredSettings::HasKey("Gun0")) << "the free gun has no key";
}

}  // namespace
