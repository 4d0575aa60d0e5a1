#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
// a barrel, the bow's arrow count, the crossbow and a boss who runs at the first shot.
struct WinCase {
    const char* name;
    int mission;
};
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name << " (mission " << c.mission << ")";
}
class BotWinsFixture : public ::testing::TestWithParam<WinCase> {};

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
                                           WinCase{"bow", 11}, WinCase{"crossbow", 13},
                                           WinCase{"running_boss", 14}),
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

// The game's campaign, five missions to a block that ends on its boss; each block in one engine, as a
// player's run through it would be.
constexpr int kBlocks = 10;
constexpr int kMissionsPerBlock = 5;
// The campaign grows harder block by block: a block is measured against the block two before it, as the bot's
// published campaign (scripts/bot_campaign.py, seed 1) found it, which steps over a neighbour's noise.
constexpr int kTrendStep = 2;
constexpr const char* kPublishedReports = VANTAGE_CONTENT_DIR "/../docs/bot/bot_reports.jsonl";

float MeanDifficulty(const std::vector<BotReport>& reports) {
    float sum = 0.0f;
    for (const BotReport& report : reports) {
        sum += report.Difficulty();
    }
    return reports.empty() ? 0.0f : sum / static_cast<float>(reports.size());
}

// The mean difficulty of a block in the published reports; nullopt when a mission of it is missing.
std::optional<float> PublishedMeanDifficulty(int block) {
    std::ifstream lines(kPublishedReports);
    float sum = 0.0f;
    int found = 0;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
        if (report.is_discarded() || !report.contains("mission") || !report.contains("difficulty")) {
            continue;
        }
        if (report["mission"].get<int>() / kMissionsPerBlock == block) {
            sum += report["difficulty"].get<float>();
            ++found;
        }
    }
    if (found != kMissionsPerBlock) {
        return std::nullopt;
    }
    return sum / static_cast<float>(found);
}

class BotWinsShipped : public ::testing::TestWithParam<int> {};

TEST_P(BotWinsShipped, WinsEveryMissionOfTheBlockAndGrowsHarder) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    std::vector<BotReport> reports;
    for (int i = 0; i < kMissionsPerBlock; ++i) {
        std::string failure;
        const std::optional<BotReport> report =
            Mission(GetParam() * kMissionsPerBlock + i).Play(game.GetEngine(), failure);
        ASSERT_TRUE(report) << failure;
        EXPECT_TRUE(report->won) << report->ToJson();
        EXPECT_GE(report->firstTargetSeconds, 0.0f) << report->ToJson();
        reports.push_back(*report);
    }
    EXPECT_GE(reports.back().Difficulty(), reports.front().Difficulty())
        << "the boss mission is easier than the block's first:\n"
        << reports.front().ToJson() << "\n"
        << reports.back().ToJson();
    if (GetParam() >= kTrendStep) {
        const std::optional<float> earlier = PublishedMeanDifficulty(GetParam() - kTrendStep);
        ASSERT_TRUE(earlier) << kPublishedReports << " lacks block " << GetParam() - kTrendStep
                             << " (python3 scripts/bot_campaign.py writes it)";
        EXPECT_GE(MeanDifficulty(reports), *earlier)
            << "the block is easier on average than the block " << kTrendStep << " before it";
    }
}

INSTANTIATE_TEST_SUITE_P(Game, BotWinsShipped, ::testing::Range(0, kBlocks),
                         [](const auto& info) { return "block_" + std::to_string(info.param); });

// Mission 22 once sent six jeep riders at the player on the truck, where no parapet covers him: at seed 2
// their fire killed the bot after three kills.
TEST(MissionBot, SurvivesTheJeepRidersOfMission22AtSeed2) {
    const BotReport report = PlayOut(Mission(22, 2), true);
    EXPECT_TRUE(report.won) << report.ToJson();
    EXPECT_LT(report.damageTaken, 60) << report.ToJson();
}

TEST(MissionBot, PlaysEachArenaForItsTimeAndScores) {
    // The shipped arenas in one engine: the practice range's pop-up targets, then zombies against the
    // rifle, then zombies coming for the prisoners.
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    for (int arena = 0; arena < 3; ++arena) {
        MissionRun run;
        run.arena = arena;
        run.timeLimit = 15.0f;
        std::string failure;
        const std::optional<BotReport> report = run.Play(game.GetEngine(), failure);
        ASSERT_TRUE(report) << failure;
        EXPECT_TRUE(report->won) << report->ToJson();
        EXPECT_EQ(report->outcome, "played its time");
        EXPECT_NEAR(report->seconds, 15.0f, 0.1f);
        EXPECT_GE(report->hits, 3) << report->ToJson();
        EXPECT_GE(report->shots, report->hits);
        EXPECT_GE(report->firstTargetSeconds, 0.0f) << report->ToJson();
        if (arena == 0) {
            EXPECT_GT(report->cashEarned, 0) << "the practice targets pay: " << report->ToJson();
        } else {
            EXPECT_GE(report->kills, 3) << report->ToJson();
        }
        if (arena == 2) {
            EXPECT_EQ(report->shots, report->hits)
                << "every shot met a zombie, none a prisoner: " << report->ToJson();
        }
        EXPECT_NE(report->ToJson().find("\"arena\":" + std::to_string(arena)), std::string::npos);
    }
}

}  // namespace
