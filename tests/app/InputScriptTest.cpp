/*
 * Tests input scripts in two stages: parsing text into steps with clear messages for faults, then
 * playing the steps against a loaded game. For the second stage the test supplies its own
 * callbacks for stepping and for pictures, so no window is opened and no file is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

TEST(InputScript, ReadsEveryStepAndNamesTheLineOfAFault) {
    std::string error;
    // The text holds each kind of step once, plus a comment and a blank line that must yield no
    // step.
    const auto script = InputScript::Parse(
        "# the calendar first\n\nwait Canvas/DailyRewardPanel\ntap Canvas/DailyRewardPanel/CloseBtn\n"
        "frames 30\npress 0.5 0.25\nmove 0.6 0.25\nrelease\nshot docs/menu.png\nplay ActionBullet\n",
        error);
    ASSERT_TRUE(script) << error;
    using K = InputStep::Kind;
    const std::vector<K> kinds = {K::Wait, K::Tap,     K::Frames, K::Press,
                                  K::Move, K::Release, K::Shot,   K::Play};
    // This check stops the test on a mismatch, since the loop below indexes Steps() by the length
    // of kinds.
    ASSERT_EQ(script->Steps().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(script->Steps()[i].kind, kinds[i]) << "step " << i;
    }
    EXPECT_EQ(script->Steps()[0].line, 3);
    EXPECT_EQ(script->Steps()[1].argument, "Canvas/DailyRewardPanel/CloseBtn");
    EXPECT_EQ(script->Steps()[2].frames, 30);
    EXPECT_EQ(script->Steps()[4].at, glm::vec2(0.6f, 0.25f));

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {
        {"jump 1", "line 1: \"jump\" is no step"},
        {"frames 0", "line 1: frames takes a whole number"},
        {"frames 2.5", "whole number"},
        {"frames", "whole number"},
        {"press 1.5 0", "fractions of the screen from 0 to 1"},
        {"press 0.5", "fractions of the screen"},
        {"move x 0", "fractions of the screen"},
        {"wait", "one object path"},
        {"frames 1\ntap a b", "line 2: tap takes one object path"},
        {"shot", "one file"},
        {"play", "one object path"},
        {"release now", "release takes nothing"},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // A file that cannot be opened is reported through the same error string as a fault in the
    // text.
    EXPECT_FALSE(InputScript::Read("/no/such/script.txt", error));
    EXPECT_NE(error.find("/no/such/script.txt cannot be read"), std::string::npos) << error;
}

TEST(InputScript, TapsWaitsAndTakesPicturesInOrderAndStopsAtAHiddenTarget) {
    GameScene game;
    game.Load();
    std::vector<std::string> pictures;
    int frames = 0;
    // The first callback advances the game by one frame and counts it; the second only notes the
    // file name and reports success.
    const InputScript::Player player{[&](float seconds) {
                                         game.Step(1, seconds);
                                         ++frames;
                                     },
                                     [&](const std::filesystem::path& file) {
                                         pictures.push_back(file.string());
                                         return true;
                                     }};
    std::string error;
    const auto script = InputScript::Parse(
        "wait Canvas/DailyRewardPanel\nshot calendar.png\ntap Canvas/DailyRewardPanel/CloseBtn\nframes 5\n"
        "shot menu.png\ntap Canvas/DailyRewardPanel/CloseBtn\nshot never.png\n",
        error);
    ASSERT_TRUE(script) << error;
    // Play returns false as a whole, although the steps before the failing one have taken effect.
    EXPECT_FALSE(script->Play(game.GetEngine(), player, error));
    EXPECT_FALSE(game.IsShown("Canvas/DailyRewardPanel"))
        << "the tap on its close button closed the calendar";
    EXPECT_TRUE(game.IsShown("Canvas/MM_Panel"));
    // Both order and number matter here: a third entry would mean that the script ran on after its
    // failed tap.
    EXPECT_EQ(pictures, (std::vector<std::string>{"calendar.png", "menu.png"}));
    // Two frames for the tap and five for the frames step make 7; the wait may add more, hence a
    // lower bound.
    EXPECT_GE(frames, 7) << "a tap takes two frames, and five frames pass";
    EXPECT_NE(error.find("line 6: Canvas/DailyRewardPanel/CloseBtn is no UI object shown to tap"),
              std::string::npos)
        << error;
}
