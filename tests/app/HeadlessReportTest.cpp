/*
 * Plays an arena for a few seconds and looks for the expected lines in the text report of what a
 * player would see. Each case gives the arena, the time to run and a piece of the report, and one
 * test body serves them all.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/HeadlessReport.h"
#include "support/ArenaScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
struct ReportCase {
    // Used as the last part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    int arena;
    float seconds;
    std::string line;
};
// GoogleTest finds this overload by its name and uses it to print the case in its messages.
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << "arena " << c.arena << " after " << c.seconds << " s";
}
class ArenaReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ArenaReport, TellsWhatTheArenaHoldsAfterAFewSeconds) {
    const ReportCase c = GetParam();
    ArenaScene game;
    game.Play(c.arena);
    game.StepSeconds(c.seconds);
    const std::string report = DescribeWhatAPlayerSees(game.ActiveScene(), 5.0f);
    EXPECT_NE(report.find(c.line), std::string::npos) << report;
    EXPECT_NE(report.find("Canvas/Gp_Panel"), std::string::npos) << report;
}

// The times follow the waves: the fifth rifle zombie comes after about 4 seconds and is there at
// 4.5, the third prisoner zombie after about 2 and is there at 3.5.
INSTANTIATE_TEST_SUITE_P(
    Arenas, ArenaReport,
    ::testing::Values(
        ReportCase{"PracticeBetweenTargets", ArenaScene::kPractice, 0.5f,
                   "practice range, targets up: none (the next one"},
        ReportCase{"PracticeTargetUp", ArenaScene::kPractice, 1.1f,
                   "practice range, targets up: Arenas/Practice/Target"},
        ReportCase{"RifleZombies", ArenaScene::kRifleZombies, 4.5f,
                   "zombie mode (rifle): 5 zombies standing, 0 killed\n  player health: 100\n"},
        ReportCase{"PrisonerZombies", ArenaScene::kPrisonerZombies, 3.5f,
                   "zombie mode (prisoners): 3 zombies standing, 0 killed\n  prisoners alive: 3 of 3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
