/*
 * Checks the cash balance after a change in the stored setting, the manager and two labels.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

TEST(Cash, EveryChangeIsStoredAndShownOnEveryLabelNegativeIncluded) {
    GameScene game;
    game.Load();
    game.Step();
    struct Step {
        int amount;
        int balance;
        const char* label;
    };
    // The rows build on each other from the starting 10, so their order matters: 10 + 50 = 60, 60
    // - 10 = 50, 50 - 75 = -25.
    const Step steps[] = {
        {50, 60, "60"}, {-10, 50, "50"}, {-75, -25, "-25"}, {0, -25, "-25"}, {125, 100, "100"}};
    for (const Step& s : steps) {
        game.Manager().UpdateCashInBank(s.amount);
        EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), s.balance);
        EXPECT_EQ(game.Manager().CurrentCashBalance(), s.balance);
        EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), s.label);
        EXPECT_EQ(game.TextOf("Canvas/Settings/Cash"), s.label);
    }
}

TEST(Cash, AFreshInstallationOwnsTen) {
    GameScene game;
    game.Load();
    EXPECT_EQ(game.Manager().CurrentCashBalance(), 10);
    // The 10 is a fallback for a missing key; reading it must not write it.
    EXPECT_FALSE(StoredSettings::HasKey("TotalCash"));
}
