/*
 * Types mission briefings into a label and checks the text and the prompt step by step. The Ticker
 * constructor starts the typing, so a test begins with the first unit, if there is one, already
 * shown. A unit takes 0.06 s, and the prompt follows 1 s after the last unit's own 0.06 s. The
 * tests count steps exactly, so they pass kFrame to Step.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Types `message` from a clean label at 50 frames per second, where 0.06 s is exactly three frames.
struct Ticker {
    explicit Ticker(const std::string& message) {
        game.Load();
        game.Step(1, kFrame);
        game.Manager().CallOperation("ShowMassage", message);
    }
    std::string Label() { return game.TextOf("Canvas/M_AssignObj/MissionDesText"); }
    bool PromptShown() { return game.Find("Canvas/M_AssignObj/M_PlayNow").ActiveSelf(); }

    static constexpr float kFrame = 0.02f;
    GameScene game;
};

TEST(Briefing, TypesOneUnitPerStepAndShowsThePromptASecondAfterTheLast) {
    Ticker t("A//nB");
    EXPECT_EQ(t.Label(), "A");
    EXPECT_FALSE(t.PromptShown());
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "A\n");
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "A\nB") << "three steps for a letter, a line break and a letter";
    // Three units take 0.18 s and the wait 1 s, 59 steps together; 6 are done, so 52 more stop one
    // short.
    t.game.Step(52, Ticker::kFrame);
    EXPECT_FALSE(t.PromptShown()) << "1.16 s after the start";
    t.game.Step(1, Ticker::kFrame);
    EXPECT_TRUE(t.PromptShown()) << "1.18 s after the start";
}

TEST(Briefing, AnEmptyBriefingShowsThePromptAfterOneSecond) {
    Ticker t("");
    t.game.Step(49, Ticker::kFrame);
    EXPECT_FALSE(t.PromptShown());
    t.game.Step(1, Ticker::kFrame);
    EXPECT_TRUE(t.PromptShown());
    EXPECT_EQ(t.Label(), "");
}

TEST(Briefing, SlashesNotFollowedByNAreTypedAsTheyAre) {
    // Eight units, the last typed at step 21, so 30 steps are enough. The closing pair has no
    // letter after it to look at.
    Ticker t("a/b//c//");
    t.game.Step(30, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "a/b//c//");
}

TEST(Briefing, ACharacterOutsideTheBasicPlaneTakesTwoSteps) {
    // The emoji is two UTF-16 units, so it costs 6 steps and appears with its second half.
    Ticker t("x\xF0\x9F\x8E\xAF!");  // x, a target emoji, !
    EXPECT_EQ(t.Label(), "x");
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "x") << "half of the character is not shown";
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "x\xF0\x9F\x8E\xAF");
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "x\xF0\x9F\x8E\xAF!");
    t.game.Step(52, Ticker::kFrame);
    EXPECT_FALSE(t.PromptShown());
    t.game.Step(1, Ticker::kFrame);
    EXPECT_TRUE(t.PromptShown()) << "4 units: 0.24 s + 1 s";
}

TEST(Briefing, TheLabelIsReadBackSoASecondTickerInterleaves) {
    Ticker t("ab");
    t.game.Manager().CallOperation("ShowMassage", std::string("xy"));
    EXPECT_EQ(t.Label(), "x") << "the second call clears the label and types its first unit";
    // Both tickers append to the text they find in the label: the older adds b, then the newer
    // adds y.
    t.game.Step(3, Ticker::kFrame);
    EXPECT_EQ(t.Label(), "xby");
}

}  // namespace
