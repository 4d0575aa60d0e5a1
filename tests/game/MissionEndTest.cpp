/*
 * Plays missions to their end and checks what is paid, stored, shown and reported. Play stores the
 * mission number and loads the scene into it; the tests then call the manager's kill and end
 * methods directly and step time forward to let the end sequence run. The reward is paid at the
 * last kill, the result panel appears after 1 s plus the delay, and the analytics report comes
 * within the following second. Stored values are read back with a second argument that is returned
 * when the key is missing.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A mission of the fixture, set up and in play (mission 0 needs two kills, the others three).
void Play(GameScene& game, int mission) {
    // Both settings must be in place before Load, so that the scene goes straight into the
    // mission; the 2 s let the set-up finish.
    StoredSettings::SetInt("CurrentMission", mission);
    StoredSettings::SetInt("PlayingMission", 1);
    game.Load();
    game.StepSeconds(2.0f);
}

// Keeps the kinds in the order of reporting, so that a test can compare the whole sequence; levels
// are checked separately.
std::vector<AnalyticsEvent> Events(GameScene& game) {
    std::vector<AnalyticsEvent> events;
    for (const auto& r : game.AnalyticsReports().Reports()) {
        events.push_back(r.event);
    }
    return events;
}

TEST(MissionEnd, TheLastKillPaysStoresProgressShowsTheResultAndReports) {
    GameScene game;
    Play(game, 0);
    MyGameManager& m = game.Manager();
    m.KillStatus();
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "1 / 2");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    m.KillStatus();
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "2 / 2");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 60) << "paid at once";
    EXPECT_EQ(game.TextOf("Canvas/Result/completePanel/TotalScoreTxt"), "50");
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel"));
    // The delay is 1 here, so the panel is due at 2 s: 1.95 s is just before it and 2.05 s just
    // after.
    game.StepSeconds(1.95f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel")) << "steps 1 to 3 take 1 + delay seconds";
    game.StepSeconds(0.1f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel"));
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 1);
    EXPECT_EQ(StoredSettings::GetInt("Level1", 0), 1);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel/Marks/Mark0"));
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel/Marks/Mark1"));
    EXPECT_FALSE(game.Find("Canvas/Result/completePanel/BossPreviewMcL").GetComponent<Image>()->Enabled());
    EXPECT_EQ(
        game.Find("Canvas/Result/completePanel/BossPreviewMcR").GetComponent<Image>()->GetSprite()->name,
        "boss0");
    EXPECT_EQ(game.TextOf("Canvas/Result/completePanel/BaseNameTxt"), "Harbour");
    EXPECT_EQ(Events(game), (std::vector<AnalyticsEvent>{AnalyticsEvent::LevelStarted}));
    game.StepSeconds(1.0f);
    ASSERT_EQ(Events(game),
              (std::vector<AnalyticsEvent>{AnalyticsEvent::LevelStarted, AnalyticsEvent::LevelCompleted}));
    // Levels are reported counting from 1: success has already moved CurrentMission from 0 to 1,
    // so the report says 2.
    EXPECT_EQ(game.AnalyticsReports().Reports()[1].level, 2)
        << "the completed report carries the next mission";
    EXPECT_EQ(game.HapticsPlayed().Played(), (std::vector<HapticPreset>{HapticPreset::Success}));
    EXPECT_EQ(game.Find("Canvas/Result/completePanel/ProgressionIcon")
                  .GetComponent<RectTransform>()
                  ->AnchoredPosition()
                  .x,
              -400.0f)
        << "the marker slid to the mission's place";
}

TEST(MissionEnd, AFailureStoresNothingFliesTheFailureCameraAndReportsTheSameLevel) {
    GameScene game;
    StoredSettings::SetInt("Vib", 0);
    Play(game, 0);
    game.Manager().MissionEnd(false, 1);
    game.StepSeconds(1.0f);
    EXPECT_TRUE(game.IsShown("MainCamera/FailCamera")) << "the failure camera takes over";
    // The component is switched off and not the object, because FailCamera is a child of
    // MainCamera and would go dark with it.
    EXPECT_FALSE(game.Find("MainCamera").GetComponent<Camera>()->Enabled());
    game.StepSeconds(1.05f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/failPanel"));
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel"));
    game.StepSeconds(1.0f);
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 0);
    EXPECT_FALSE(StoredSettings::HasKey("Level1"));
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    ASSERT_EQ(game.AnalyticsReports().Reports().size(), 2u);
    EXPECT_EQ(game.AnalyticsReports().Reports()[1].event, AnalyticsEvent::LevelFailed);
    // A failure leaves CurrentMission at 0, so the level stays 1.
    EXPECT_EQ(game.AnalyticsReports().Reports()[1].level, 1);
    EXPECT_TRUE(game.HapticsPlayed().Played().empty()) << "vibration is off";
}

// One run of end requests, each a success flag and a delay in seconds, made with no step between
// them; succeeded is the result the first one calls for.
struct FirstRequestCase {
    const char* name;
    std::vector<std::pair<bool, int>> requests;
    bool succeeded;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const FirstRequestCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstRequest : public ::testing::TestWithParam<FirstRequestCase> {};

TEST_P(FirstRequest, OnlyTheFirstEndRequestOfAMissionCounts) {
    GameScene game;
    Play(game, 1);
    for (const auto& [status, delay] : GetParam().requests) {
        game.Manager().MissionEnd(status, delay);
    }
    // Enough for the largest delay: 1 + 3 s to the panel and up to 1 s more to the report.
    game.StepSeconds(6.0f);
    EXPECT_EQ(game.IsShown("Canvas/Result/completePanel"), GetParam().succeeded);
    EXPECT_EQ(game.IsShown("Canvas/Result/failPanel"), !GetParam().succeeded);
    // One start and one end. A second success that counted would add a third report and another
    // 50, giving 110 instead of 60.
    EXPECT_EQ(game.AnalyticsReports().Reports().size(), 2u);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), GetParam().succeeded ? 60 : 10);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FirstRequest,
    ::testing::Values(FirstRequestCase{"success then death", {{true, 1}, {false, 1}}, true},
                      FirstRequestCase{"death then success", {{false, 1}, {true, 1}}, false},
                      FirstRequestCase{"two successes", {{true, 1}, {true, 3}}, true},
                      FirstRequestCase{"late failure", {{true, 1}, {false, 2}}, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest allows letters, digits and underscores in these names, so the spaces have to
        // go.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(MissionEnd, Mission36sLateFailureIsIgnoredAfterASuccess) {
    GameScene game;
    Play(game, 36);
    // Falls due at 3 s, after the third kill has ended the mission, and the 6 s below give it time
    // to fire.
    game.Manager().Invoke("LateMissionFailed", 3.0f);
    game.Manager().KillStatus();
    game.Manager().KillStatus();
    game.Manager().KillStatus();
    game.StepSeconds(6.0f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel"));
    EXPECT_FALSE(game.IsShown("Canvas/Result/failPanel"));
}

TEST(MissionEnd, CompletingTheLastMissionStartsOverAtMissionZero) {
    GameScene game;
    Play(game, 49);
    for (int i = 0; i < 3; ++i) {
        game.Manager().KillStatus();
    }
    game.StepSeconds(4.0f);
    // The fallback 7 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 7), 0);
    EXPECT_FALSE(StoredSettings::HasKey("Level50"));
    EXPECT_FALSE(StoredSettings::HasKey("Level0"));
    EXPECT_EQ(game.AnalyticsReports().Reports().back().level, 1);
    EXPECT_EQ(
        game.Find("Canvas/Result/completePanel/BossPreviewMcL").GetComponent<Image>()->GetSprite()->name,
        "boss8");
    EXPECT_EQ(game.TextOf("Canvas/Result/completePanel/BaseNameTxt"), "Fortress");
}

TEST(MissionEnd, AStaticEnemysKillCountsTowardSuccessButNotOnTheLabel) {
    GameScene game;
    Play(game, 1);
    game.Manager().KillStatus();
    // These two bring the total to the needed 3 without touching the label, which stays at 1.
    game.Manager().IncreaseTotalKill();
    game.Manager().IncreaseTotalKill();
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "1 / 3");
    game.StepSeconds(4.0f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel"));
}

TEST(MissionEnd, AWalkingMissionOfFiveAdvancesGroupsAndEndsOnlyAtTheFifthKill) {
    GameScene game;
    Play(game, 4);
    MyGameManager& m = game.Manager();
    m.KillStatusPlayerMover();
    EXPECT_TRUE(game.IsShown("Missions/M4/Group0"));
    m.KillStatusPlayerMover();
    EXPECT_TRUE(game.IsShown("Missions/M4/Group1"));
    // The third kill opens two groups at once, which leaves the fourth with nothing but the label
    // to change.
    m.KillStatusPlayerMover();
    EXPECT_TRUE(game.IsShown("Missions/M4/Group2"));
    EXPECT_TRUE(game.IsShown("Missions/M4/Group3"));
    // ActiveSelf reads the object's own flag, so a hidden parent cannot make this pass.
    EXPECT_FALSE(game.Find("Missions/M4/Extra").ActiveSelf());
    game.StepSeconds(3.0f);
    m.KillStatusPlayerMover();
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "4 / 5");
    game.StepSeconds(3.0f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel")) << "the fourth kill only updates the label";
    m.KillStatusPlayerMover();
    game.StepSeconds(3.0f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel"));
}

TEST(MissionEnd, ABossDeathMarksThePortraitExceptInMission26) {
    for (int mission : {14, 26}) {
        GameScene game;
        Play(game, mission);
        game.Manager().BossKilled();
        EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCountBossObj/KillCountBossTxt"), "1 / 1");
        // No time has passed for the result panel to open, so the mark's own flag is read instead
        // of its visibility.
        EXPECT_EQ(game.Find("Canvas/Result/completePanel/BossPreviewMcR/Defeated").ActiveSelf(),
                  mission != 26);
    }
}

TEST(MissionEnd, RetryReloadsIntoSetUpAndHomeIntoTheMenu) {
    GameScene game;
    Play(game, 2);
    game.Manager().ResetMission();
    EXPECT_EQ(StoredSettings::GetInt("PlayingMission", 0), 1);
    // The first wait covers the reload, the second the same 2 s of set-up that Play allows.
    game.StepSeconds(1.1f);
    game.StepSeconds(2.0f);
    EXPECT_TRUE(game.IsShown("Missions/M2")) << "the reload went straight into the mission";
    EXPECT_FALSE(game.IsShown("Canvas/MM_Panel"));

    game.Manager().Home();
    game.Step(2);
    EXPECT_TRUE(game.IsShown("Canvas/MM_Panel"));
    EXPECT_FALSE(game.IsShown("Missions/M2"));
}

TEST(MissionEnd, ZombieModeDeathShowsTheDeathPanelAndEndsNothing) {
    GameScene game;
    // Loaded without choosing a mission, so the MissionEnd below has nothing to end. The 4 s are
    // well past the 2 s that a delay of 1 would need to bring up a panel.
    game.Load();
    game.Step();
    game.Manager().YouDied();
    EXPECT_TRUE(game.IsShown("Canvas/Result/YouDiedPanel"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel"));
    game.Manager().MissionEnd(false, 1);
    game.StepSeconds(4.0f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/failPanel"))
        << "without a mission set up, MissionEnd does nothing";
    EXPECT_TRUE(game.AnalyticsReports().Reports().empty());
}

}  // namespace
