#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRunStep = 2.5f * kFrame;  // one frame of running at 60 fps
// Four legs of 5 units along a line. Each runs until the boss is within a unit of its end, plus one step,
// so each later leg starts that far (about 0.94 units) short of the last end. Pauses of 2.15 s after
// legs 0 to 2 and 1 s after leg 3; the escape begins half a second after the alert.
constexpr float kShort = 1.0f - 1.5f * kRunStep;
constexpr float kFirstLeg = 4.0f / 2.5f;
constexpr float kLaterLeg = (4.0f + kShort) / 2.5f;
constexpr float kEscape = 0.5f + kFirstLeg + 3.0f * kLaterLeg + 3.0f * 2.15f + 1.0f;

// Soldier0 of the sniper mission made a boss who runs along +x in legs of 5 units.
AiController& MakeBoss(MissionScene& game,
                       std::initializer_list<float> legEnds = {5.0f, 10.0f, 15.0f, 20.0f}) {
    AiController& boss = game.Figure("Soldier0");
    boss.IsBossStopper = true;
    boss.IsBoss = true;
    boss.Path.Clear();
    const glm::vec3 start = boss.GetTransform().Position();
    int i = 0;
    for (float x : legEnds) {
        GameObject& point = game.ActiveScene().CreateObject("Route" + std::to_string(i++));
        point.GetTransform().SetPosition(start + glm::vec3(x, 0.0f, 0.0f));
        boss.Path.Add(point.GetTransform());
    }
    return boss;
}

bool Ended(MissionScene& game) {
    return !game.Manager().Gp_Panel->ActiveSelf();
}

// Seconds from now until the mission ends, or -1 within `limit`.
float SecondsUntilTheEnd(MissionScene& game, float limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60.0f); ++frame) {
        game.Step();
        if (Ended(game)) {
            return static_cast<float>(frame) / 60.0f;
        }
    }
    return -1.0f;
}

TEST(BossEscape, ABossWhoReachesTheEndOfHisRouteFailsTheMissionOnce) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& boss = MakeBoss(game);
    const glm::vec3 start = boss.GetTransform().Position();
    game.Manager().Fired.Raise();
    game.Manager().Fired.Raise();  // a second alert neither restarts nor disturbs the run
    game.StepSeconds(0.5f - kFrame);
    EXPECT_EQ(boss.GetTransform().Position(), start) << "half a second before he runs";
    game.StepSeconds(0.1f + kFrame);
    EXPECT_TRUE(boss.Anim->GetBool("Shoot")) << "running";
    EXPECT_NEAR(boss.GetTransform().Position().x - start.x, 7 * kRunStep, 1e-3f) << "2.5 units a second";
    game.StepSeconds(kFirstLeg);
    EXPECT_FALSE(boss.Anim->GetBool("Shoot")) << "pausing at the leg's end";
    const float left = 5.0f - (boss.GetTransform().Position().x - start.x);
    EXPECT_LE(left, 1.0f - kRunStep + 1e-3f) << "one more step after he came within a unit";
    EXPECT_GT(left, 1.0f - 2.0f * kRunStep - 1e-3f);

    const float end = 0.6f + kFirstLeg + SecondsUntilTheEnd(game, 20.0f);
    EXPECT_NEAR(end, kEscape, 0.1f) << "the mission fails a second after the last leg";
    game.StepSeconds(3.1f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/failPanel"));
    EXPECT_EQ(game.AnalyticsReports().Reports().back().event, AnalyticsEvent::LevelFailed);
    EXPECT_TRUE(game.LogLines().empty()) << game.LogLines().front();
}

TEST(BossEscape, KillingTheBossStopsTheEscapeWhereHeStands) {
    struct Case {
        const char* when;
        float seconds;  // after the alert
        bool fails;
    };
    const Case cases[] = {
        {"before he runs", 0.3f, false},
        {"during the second leg", 0.5f + kFirstLeg + 2.15f + 0.5f, false},
        {"in the pause after the third leg", 0.5f + kFirstLeg + 2.0f * kLaterLeg + 2.0f * 2.15f + 1.0f,
         false},
        {"at the end of the route, before he is gone", kEscape - 0.3f, false},
        {"after he got away", kEscape + 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        MissionScene game;
        game.Play(MissionScene::kSniper);
        AiController& boss = MakeBoss(game);
        game.Manager().Fired.Raise();
        game.StepSeconds(c.seconds);
        EXPECT_EQ(Ended(game), c.fails);
        boss.ApplyDamage(120, true);
        const glm::vec3 where = boss.GetTransform().Position();
        game.StepSeconds(kEscape + 3.0f);
        EXPECT_EQ(boss.GetTransform().Position(), where) << "he stops where he is";
        EXPECT_EQ(game.IsShown("Canvas/Result/failPanel"), c.fails);
        EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCountBossObj/KillCountBossTxt"), "1 / 1");
    }
}

TEST(BossEscape, ARoutePointAlreadyWithinAUnitMakesNoRunOnThatLeg) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& boss = MakeBoss(game, {0.6f, 0.6f, 5.0f, 5.0f});
    const glm::vec3 start = boss.GetTransform().Position();
    game.Manager().Fired.Raise();
    const float quiet = 0.5f + 2.15f + 2.15f - kFrame;
    game.StepSeconds(quiet);
    EXPECT_EQ(boss.GetTransform().Position(), start) << "two legs without a step, each pausing at once";
    // Leg 2 runs 5 units; leg 3 ends where leg 2 did, within a unit, and pauses at once too.
    const float end = quiet + SecondsUntilTheEnd(game, 20.0f);
    EXPECT_NEAR(end, 0.5f + 2.15f + 2.15f + kFirstLeg + 2.15f + 1.0f, 0.1f);
}

TEST(BossEscape, ARouteOfNoPointsStopsTheEscapeWithOneLogLine) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& boss = MakeBoss(game, {});
    const glm::vec3 start = boss.GetTransform().Position();
    game.Manager().Fired.Raise();
    game.StepSeconds(kEscape + 3.0f);
    EXPECT_EQ(game.CountLog("index 0 past a list of 0"), 1);
    EXPECT_EQ(game.LogLines().size(), 1u);
    EXPECT_EQ(boss.GetTransform().Position(), start);
    EXPECT_FALSE(Ended(game)) << "the mission goes on";
}

}  // namespace
