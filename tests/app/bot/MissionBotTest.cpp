#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/bot/MissionRun.h"
#include "enemies/AiController.h"
#include "platform/anim/Animator.h"
#include "support/GameScene.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// A bot run of one mission of the tests' scene, or of the game's own with `shipped`.
BotReport PlayOut(const MissionRun& run, bool shipped = false) {
    GameScene game;
    if (shipped) {
        UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    }
    std::string failure;
    const std::optional<BotReport> report = run.Play(game.GetEngine(), failure);
    if (!report) {
        ADD_FAILURE() << failure;
        return {};
    }
    return *report;
}

MissionRun Mission(int mission, std::uint64_t seed = 1) {
    MissionRun run;
    run.mission = mission;
    run.seed = seed;
    return run;
}

// The fixture's whole missions: a sniper gun with a civilian about, three soldiers, the rifle, a carrier,
// a barrel, the bow's arrow count and the crossbow.
struct WinCase {
    const char* name;
    int mission;
};
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name << " (mission " << c.mission << ")";
}
class BotWinsFixture : public ::testing::TestWithParam<WinCase> {};

}  // namespace

TEST_P(BotWinsFixture, PlaysTheMissionToItsSuccess) {
    const BotReport report = PlayOut(Mission(GetParam().mission));
    EXPECT_TRUE(report.won) << report.ToJson();
    EXPECT_GE(report.hits, 1) << report.ToJson();
    EXPECT_GE(report.shots, report.hits);
    EXPECT_GE(report.cashEarned, 50) << "the success pays";
    EXPECT_GE(report.firstTargetSeconds, 0.0f) << "a first target was found";
}

INSTANTIATE_TEST_SUITE_P(Missions, BotWinsFixture,
                         ::testing::Values(WinCase{"sniper", 0}, WinCase{"three_soldiers", 1},
                                           WinCase{"rifle", 5}, WinCase{"carrier", 7}, WinCase{"barrel", 8},
                                           WinCase{"bow", 11}, WinCase{"crossbow", 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionBot, TheSameSeedGivesTheSameReport) {
    const std::string first = PlayOut(Mission(1, 7)).ToJson();
    EXPECT_EQ(PlayOut(Mission(1, 7)).ToJson(), first);
    EXPECT_NE(first.find("\"seed\":7"), std::string::npos) << first;
}

TEST(MissionBot, UnderTheWrongShotRuleEveryShotMeetsASoldier) {
    // A shaky hand around a civilian: a careless shot would land beside the soldiers.
    MissionRun run = Mission(1);
    run.rules = BotRules{.wrongShotFails = true};
    run.skill.aimError = 0.4f;
    const BotReport report = PlayOut(run);
    EXPECT_TRUE(report.won) << report.ToJson();
    EXPECT_EQ(report.shots, report.hits) << report.ToJson();
}

TEST(MissionBot, InAnArrowMissionEveryArrowKills) {
    // Mission 11 counts its shots against its three kills, whatever the hand.
    MissionRun run = Mission(MissionScene::kBow);
    run.skill.aimError = 0.4f;
    const BotReport report = PlayOut(run);
    EXPECT_TRUE(report.won) << report.ToJson();
    EXPECT_EQ(report.shots, 3) << report.ToJson();
    EXPECT_EQ(report.headShots, 3);
}

TEST(MissionBot, AShotGivenUpIsCrossedOutAndNeverFires) {
    // Too impatient for a careful shot: every aim ends on the cross, then the aim finger lifts.
    GameScene game;
    MissionRun run = Mission(MissionScene::kSniper);
    run.rules = BotRules{.wrongShotFails = true};
    run.skill.patience = 0.1f;
    run.timeLimit = 8.0f;
    std::string failure;
    const std::optional<BotReport> report = run.Play(game.GetEngine(), failure);
    ASSERT_TRUE(report) << failure;
    EXPECT_EQ(report->outcome, "time ran out");
    EXPECT_EQ(report->shots, 0);
    for (const char* soldier : {"Soldier0", "Soldier1", "Soldier2"}) {
        AiController& figure = *game.Find(std::string("Missions/M1/") + soldier).GetComponent<AiController>();
        EXPECT_EQ(figure.CurrentHealth, 100) << soldier << ": no lift got past the cross";
        EXPECT_FALSE(figure.GetComponent<Animator>()->GetBool("Shoot")) << soldier << " heard no shot";
    }
}

namespace {
// The game's missions that a player can win as they stand; the others wait for the campaign's content
// (their reasons are in DESIGN.md, under the bot).
std::vector<int> WinnableShippedMissions() {
    std::vector<int> missions = {0, 1, 2, 3, 5, 6, 8, 11, 12, 13, 19, 20};
    for (int m = 26; m <= 49; ++m) {
        if (m != 29 && m != 36 && m != 44) {
            missions.push_back(m);
        }
    }
    return missions;
}
class BotWinsShipped : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(BotWinsShipped, PlaysTheMissionToItsSuccess) {
    const BotReport report = PlayOut(Mission(GetParam()), true);
    EXPECT_TRUE(report.won) << report.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Game, BotWinsShipped, ::testing::ValuesIn(WinnableShippedMissions()),
                         [](const auto& info) { return "mission_" + std::to_string(info.param); });
