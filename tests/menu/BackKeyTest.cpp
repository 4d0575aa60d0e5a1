/*
 * Sends Escape through scripted input and checks that it closes the daily reward panel in the menu
 * without changing the time scale, and that in a mission it switches the scale between 1 and 0.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Time.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
void PressEscape(GameScene& game) {
    game.ScriptedInput().PressKey(Key::Escape);
    game.Step(2);
}

TEST(BackKey, ClosesTheDailyRewardPanelInTheMenu) {
    GameScene game;
    game.Load();
    game.Step();
    ASSERT_TRUE(game.IsShown("Canvas/DailyRewardPanel"));
    PressEscape(game);
    EXPECT_FALSE(game.IsShown("Canvas/DailyRewardPanel"));
    PressEscape(game);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "nothing to pause in the menu";
}

TEST(BackKey, PausesAndResumesAMissionButNeverTheBulletCamerasSlowMotion) {
    GameScene game;
    // Both settings are stored before Load, so that the scene starts in a mission instead of the
    // menu.
    StoredSettings::SetInt("CurrentMission", 2);
    StoredSettings::SetInt("PlayingMission", 1);
    game.Load();
    game.StepSeconds(2.0f);
    PressEscape(game);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    const double frozen = Time::GameTime();
    game.Step(30);
    EXPECT_DOUBLE_EQ(Time::GameTime(), frozen);
    PressEscape(game);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);

    // A scale of 0.3 is neither running nor paused, so Escape must leave it as it is instead of
    // setting 0 or 1.
    Time::SetTimeScale(0.3f);
    PressEscape(game);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
}

}  // namespace
