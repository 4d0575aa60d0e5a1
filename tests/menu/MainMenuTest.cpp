/*
 * Checks the main menu by calling the game manager or clicking buttons, then reading what is
 * shown, stored, logged and played. Two parameterised suites run one sequence each over three
 * notices and three choosers; the single tests cover refused and unlocked missions, the store
 * page, the reward claim and paging. Settings that must shape the loaded scene are written before
 * Load, and those written later are there for the next action to read.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/RecordingUrlLauncher.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class Menu : public GameScene {
public:
    Menu() : GameScene("shop/shop.json") {
        StoredSettings::SetInt("DailyReward", 1);
        Load();
        Step();
        // Drops the sounds of loading, so that the counts in the tests cover only their own
        // actions.
        Audio().ClearStarted();
    }
};

struct NoticeCase {
    const char* name;
    const char* notice;
    // A callable instead of a member pointer, because the notices take different arguments.
    std::function<void(MyGameManager&)> show;
};

// GoogleTest finds this overload through the namespace of the parameter type; without it a failure
// would print the struct as raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

// Only ties the parameter type to a suite name; each case builds a Menu of its own in the test
// body.
class Notice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(Notice, HidesTwoSecondsAfterItWasLastShown) {
    Menu menu;
    const NoticeCase& c = GetParam();
    c.show(menu.Manager());
    EXPECT_TRUE(menu.IsShown(c.notice));
    // The notice is shown at 0 s and again at 1.5 s. At 3.4 s the two seconds of the first showing
    // are over, yet it must still be visible; at 3.6 s, 2.1 s after the second showing, it must be
    // gone.
    menu.StepSeconds(1.5f);
    c.show(menu.Manager());
    menu.StepSeconds(1.9f);
    EXPECT_TRUE(menu.IsShown(c.notice)) << "the second showing restarted the two seconds";
    menu.StepSeconds(0.2f);
    EXPECT_FALSE(menu.IsShown(c.notice));
}

INSTANTIATE_TEST_SUITE_P(
    Notices, Notice,
    ::testing::Values(
        NoticeCase{"LockedMission", "Canvas/UnlockLvlNot", [](MyGameManager& m) { m.ShowUnlockNot(); }},
        NoticeCase{"Reward", "Canvas/AdNotObj", [](MyGameManager& m) { m.ShowAdNot("Reward added.", true); }},
        NoticeCase{"Shop", "Canvas/ShopNotObj", [](MyGameManager& m) { m.ShowShopNot("Gun Selected."); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenu, TheRewardNoticeShowsItsTextAndTheCoinOnlyWhenCashWasAdded) {
    Menu menu;
    menu.Manager().ShowAdNot("Reward added.", true);
    EXPECT_EQ(menu.TextOf("Canvas/AdNotObj/Label"), "Reward added.");
    EXPECT_TRUE(menu.IsShown("Canvas/CoinsObj"));
    menu.Manager().ShowAdNot("No video.", false);
    EXPECT_FALSE(menu.IsShown("Canvas/CoinsObj"));
    // Shows the coin once more, so that its absence below comes from the timeout and not from the
    // call with false.
    menu.Manager().ShowAdNot("Reward added.", true);
    menu.StepSeconds(2.1f);
    EXPECT_FALSE(menu.IsShown("Canvas/AdNotObj"));
    EXPECT_FALSE(menu.IsShown("Canvas/CoinsObj"));
}

struct ChooserCase {
    const char* name;
    const char* panel;
    void (MyGameManager::*open)(bool);
};

void PrintTo(const ChooserCase& c, std::ostream* os) {
    *os << c.name;
}

class Chooser : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(Chooser, OpensOverTheMenuAndClosesOnTheSelectedCharacter) {
    Menu menu;
    const ChooserCase& c = GetParam();
    (menu.Manager().*c.open)(true);
    EXPECT_TRUE(menu.IsShown(c.panel));
    EXPECT_FALSE(menu.IsShown("Canvas/MM_Panel"));
    EXPECT_FALSE(menu.IsShown("MM_data"));
    // Stored while the chooser is open: closing must read the selection again and show character
    // 3, not bring back the one shown before.
    StoredSettings::SetInt("CurrentCharacter", 3);
    (menu.Manager().*c.open)(false);
    EXPECT_FALSE(menu.IsShown(c.panel));
    EXPECT_TRUE(menu.IsShown("Canvas/MM_Panel"));
    EXPECT_TRUE(menu.IsShown("MM_data/MMChar3"));
    EXPECT_FALSE(menu.IsShown("MM_data/MMChar0"));
    EXPECT_EQ(menu.Played("click1"), 2) << "choosers click with sound 1, opening and closing";
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, Chooser,
    ::testing::Values(ChooserCase{"Missions", "Canvas/LevelSelectionPanel", &MyGameManager::MM_Lvl_Selection},
                      ChooserCase{"PracticeRange", "Canvas/PracticeModePanel",
                                  &MyGameManager::OnClickPracticeMode},
                      ChooserCase{"ZombieMode", "Canvas/ZombieModePanel", &MyGameManager::OnClickZombieMode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenu, OnAFreshInstallationLockedMissionsAndMissionFiftyAreRefused) {
    Menu menu;
    // Marks mission 50 as unlocked, so that its refusal cannot come from a missing unlock, as it
    // does for Level1 and Level2.
    StoredSettings::SetInt("Level50", 1);
    menu.Manager().MM_Lvl_Selection(true);
    menu.Audio().ClearStarted();
    for (const char* button : {"Level1", "Level2", "Level50"}) {
        menu.Click(std::string("Canvas/LevelSelectionPanel/") + button);
    }
    EXPECT_EQ(menu.Played("click2"), 3);
    EXPECT_TRUE(menu.IsShown("Canvas/UnlockLvlNot"));
    EXPECT_TRUE(menu.IsShown("Canvas/LevelSelectionPanel")) << "no mission started";
    EXPECT_FALSE(StoredSettings::HasKey("CurrentMission"));
}

TEST(MainMenu, TheVideoButtonOnlyClicks) {
    Menu menu;
    menu.Manager().WatchVideoAdForCash();
    EXPECT_EQ(menu.Played("click0"), 1);
    // The fallback is 0, so reading 10 shows that the starting cash is really stored and that the
    // button added nothing.
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 10);
    EXPECT_FALSE(menu.IsShown("Canvas/AdNotObj"));
}

TEST(MainMenu, RateUsOpensTheConfiguredStorePageAndNothingWithoutOne) {
    Menu menu;
    auto& opened =
        menu.GetEngine().Get<UrlOpener>().InstallLauncher(std::make_unique<RecordingUrlLauncher>());
    // Without a store page the press still clicks but only logs; the press after the deployment
    // settings are read opens the page, hence two clicks in all.
    menu.Manager().RateUs();
    EXPECT_TRUE(opened.Opened().empty());
    EXPECT_EQ(menu.CountLog("name no store page"), 1);
    ASSERT_TRUE(menu.GetEngine().Get<DeploymentSettings>().Read(
        R"({"storePage": "market://details?id=com.example.vantage"})", "deployment.json"));
    menu.Manager().RateUs();
    EXPECT_EQ(opened.Opened(), std::vector<std::string>{"market://details?id=com.example.vantage"});
    EXPECT_EQ(menu.Played("click0"), 2);
}

TEST(MainMenu, TheClaimPaysTwiceTheMissionsEarningsAtEveryPress) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    Transform& somewhere = game.Find("Missions/M1").GetTransform();
    for (int shot = 0; shot < 3; ++shot) {
        game.Manager().ActiveScoreHeadShot(somewhere);
    }
    // Read after the head shots, so that anything they pay stays out of the difference. Three
    // shots at 10 make 30, one claim adds 2 x 30 + 100 = 160, and a second brings the sum to 320.
    const int before = StoredSettings::GetInt("TotalCash", 10);
    game.Manager().ClaimReward();
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), before + 160) << "2 x 30 + 100";
    EXPECT_EQ(game.TextOf("Canvas/AdNotObj/Label"), "Reward added.");
    EXPECT_TRUE(game.IsShown("Canvas/CoinsObj"));
    game.Manager().ClaimReward();
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), before + 320)
        << "nothing limits the claims of a scene load";
}

TEST(MainMenu, AnUnlockedMissionButtonPlaysThatMission) {
    GameScene game;
    StoredSettings::SetInt("DailyReward", 1);
    StoredSettings::SetInt("Level1", 1);
    game.Load();
    game.Step();
    game.Manager().MM_Lvl_Selection(true);
    game.Click("Canvas/LevelSelectionPanel/Pages/Page0/Level1");
    EXPECT_FALSE(game.IsShown("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 1);
    game.StepSeconds(2.0f);
    EXPECT_TRUE(game.IsShown("Missions/M1"));
    EXPECT_FALSE(game.IsShown("Canvas/MM_Panel"));
}

TEST(MainMenu, TheMissionChooserOpensOnThePageOfTheCurrentMission) {
    GameScene game;
    StoredSettings::SetInt("DailyReward", 1);
    // Indices count from 0 and labels from 1: mission 23 lies on Page2, which reads 3 / 5, and its
    // button reads 24.
    StoredSettings::SetInt("CurrentMission", 23);
    game.Load();
    game.Step();
    game.Manager().MM_Lvl_Selection(true);
    EXPECT_TRUE(game.IsShown("Canvas/LevelSelectionPanel/Pages/Page2"));
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectionPanel/PageLabel"), "3 / 5");
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectionPanel/Pages/Page2/Level23/Price"), "24");
    // Two presses lead from Page2 to Page4; the third finds no further page and must not wrap
    // round to the first.
    game.Click("Canvas/LevelSelectionPanel/NextBtn");
    game.Click("Canvas/LevelSelectionPanel/NextBtn");
    game.Click("Canvas/LevelSelectionPanel/NextBtn");
    EXPECT_TRUE(game.IsShown("Canvas/LevelSelectionPanel/Pages/Page4")) << "the last page stays";
    EXPECT_FALSE(game.IsShown("Canvas/LevelSelectionPanel/Pages/Page2"));
}

}  // namespace
