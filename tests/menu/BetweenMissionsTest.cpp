/*
 * Plays one continuous session with taps and shots, from the first start through the daily reward,
 * the shop, a mission and the claim back to the menu. Each stage builds on what earlier ones left
 * behind: the shop spends the starting cash, the mission uses the character and gun chosen there,
 * and the claim multiplies what the mission earned. At the end the complete settings table is
 * compared as text.
 */
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "support/Player.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Presses a button where it shows on the screen and lifts the finger over it, as a player taps.
std::map<std::string, std::string> Stored(GameScene& game) {
    // Flattens the settings to text, so that values of different types fit in one map. An integer
    // 1 becomes "1", while a floating-point 1 would become "1.000000" and no longer match.
    std::map<std::string, std::string> shown;
    for (const auto& [key, value] : game.GetEngine().Get<SettingsStore>().Table().Values()) {
        shown[key] = std::visit(
            [](const auto& v) {
                // The branch must be chosen at compile time, because the lambda is instantiated
                // for every type in the variant and std::to_string has no overload for
                // std::string.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    return v;
                } else {
                    return std::to_string(v);
                }
            },
            value);
    }
    return shown;
}

TEST(BetweenMissions, FromTheFirstStartThroughTheShopAndAMissionBackToTheMenu) {
    GameScene game;
    game.Load();
    game.Step();
    ASSERT_TRUE(game.IsShown("Canvas/DailyRewardPanel")) << "a first start opens the daily reward";
    game.Tap("Canvas/DailyRewardPanel/Day1");
    EXPECT_TRUE(game.IsShown("Canvas/DailyRewardPanel/Day1/Claimed"));
    game.Tap("Canvas/DailyRewardPanel/CloseBtn");

    game.Tap("Canvas/MM_Panel/ShopBtn");
    ASSERT_TRUE(game.IsShown("Canvas/ShopPanel"));
    game.Tap("Canvas/ShopPanel/Guns/Gun1");
    game.Tap("Canvas/ShopPanel/UnlockGunBtn");
    game.Tap("Canvas/ShopPanel/Guns/Gun1");
    game.Tap("Canvas/ShopPanel/SelectGunBtn");
    game.Tap("Canvas/ShopPanel/Characters/Character1");
    game.Tap("Canvas/ShopPanel/UnlockCharacterbtn");
    game.Tap("Canvas/ShopPanel/Characters/Character1");
    game.Tap("Canvas/ShopPanel/SelectCharacterBtn");
    // The session starts with 10 cash, so 10 - 4 - 6 leaves 0.
    EXPECT_EQ(game.TextOf("Canvas/ShopPanel/Cash"), "0") << "the test shop's prices are 4 and 6";
    game.Tap("Canvas/ShopPanel/BackBtn");
    EXPECT_TRUE(game.IsShown("MM_data/MMChar1")) << "the menu shows the character just chosen";

    game.Tap("Canvas/MM_Panel/MissionsBtn");
    game.Tap("Canvas/LevelSelectionPanel/Pages/Page0/Level1");
    EXPECT_TRUE(game.IsShown("Canvas/UnlockLvlNot")) << "mission 1 is still locked";
    game.Tap("Canvas/LevelSelectionPanel/Pages/Page0/Level0");
    game.StepSeconds(2.0f);
    ASSERT_TRUE(game.IsShown("Missions/M0"));
    EXPECT_TRUE(game.IsShown("PlayerRig/Char1")) << "the mission is played by the chosen character";
    EXPECT_TRUE(game.IsShown("PlayerRig/Char1/Guns/Gun1")) << "with the chosen gun";

    Player player(game);
    for (const char* soldier : {"Soldier0", "Soldier1"}) {
        player.Shoot(game.Find(std::string("Missions/M0/") + soldier + "/Head").GetTransform());
        game.StepSeconds(4.0f);
    }
    // Waits at most 1200 frames and stops once the panel shows; the assertion after the loop tells
    // success from running out of frames.
    for (int frame = 0; frame < 20 * 60 && !game.IsShown("Canvas/Result/completePanel"); ++frame) {
        game.Step();
    }
    ASSERT_TRUE(game.IsShown("Canvas/Result/completePanel"));
    game.StepSeconds(1.5f);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 70) << "two head shots and the success";
    // The claim adds 2 x 70 = 140 to the 70 already there, which gives 210.
    game.Tap("Canvas/Result/completePanel/ClaimBtn");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 210) << "twice the mission's earnings of 70";
    EXPECT_EQ(game.TextOf("Canvas/AdNotObj/Label"), "Reward added.");
    EXPECT_TRUE(game.IsShown("Canvas/CoinsObj"));

    game.Tap("Canvas/Result/completePanel/HomeBtn");
    game.StepSeconds(1.0f);
    ASSERT_TRUE(game.IsShown("Canvas/MM_Panel")) << "home reloads the scene into the menu";
    EXPECT_FALSE(game.IsShown("Canvas/DailyRewardPanel"));
    EXPECT_TRUE(game.IsShown("MM_data/MMChar1"));

    // Comparing whole maps also catches keys that should not be there. Finishing mission 0 has
    // unlocked Level1 and moved CurrentMission to 1, the calendar record already points to day 2,
    // and the cash is still 210, so going home pays nothing.
    const std::map<std::string, std::string> expected = {
        {"CurrentCharacter", "1"},
        {"CurrentGun", "1"},
        {"CurrentMission", "1"},
        {"DailyReward", "1"},
        {DailyRewardCalendar::kRecordKey,
         R"({"day":2,"lastClaim":)" + std::to_string(SceneHarness::kStartTime) + R"(,"version":1})"},
        {"Gun1", "1"},
        {"Level1", "1"},
        {"Player1", "1"},
        {"TotalCash", "210"},
        {"TutorialActive", "1"},
    };
    EXPECT_EQ(Stored(game), expected);
}

}  // namespace
