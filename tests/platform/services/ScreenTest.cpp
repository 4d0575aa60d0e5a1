/*
 * Checks the harness's initial screen values, then how the setters treat values they cannot
 * accept.
 */
#include <gtest/gtest.h>

#include "platform/services/Screen.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(Screen, KeepsItsSizeAndSleepTimeout) {
    test::SceneHarness harness;
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSetting);

    // A height of 0 is raised to 1.
    Screen::SetSize(800, 0);
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 1);

    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
    // Zero is refused, not clamped: the previous timeout stays and one line is logged.
    Screen::SetSleepTimeout(0);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
    EXPECT_EQ(harness.CountLog("screen: sleep timeout 0 refused"), 1);
    Screen::SetSleepTimeout(30);
    EXPECT_EQ(Screen::SleepTimeout(), 30);
}
