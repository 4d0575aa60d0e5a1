/*
 * Plays arena and mission scenes and checks what the game rules leave behind: which zombies arrive
 * and when, what kills drop, how bites and revivals add up, and how healing and a blast death turn
 * out. Each test builds its own scene and calls Play before it looks anything up. It then triggers
 * a rule directly on the manager or a figure, steps frames only where the rule needs time, and
 * reads the scene back. The wave tests measure growth against a zombie count taken beforehand, so
 * zombies already present do not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/time/Time.h"
#include "player/FPS_Player.h"
#include "support/ArenaScene.h"
#include "support/MissionScene.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The index is part of the object's name under the level object, not its position among the
// children.
glm::vec3 SpawnPoint(ArenaScene& game, int index) {
    return game.Find(game.Manager().LD->GetGameObject().Path() + "/SpawnPoint" + std::to_string(index))
        .GetTransform()
        .Position();
}

// Where each zombie stood when it came, in the order they came, over `seconds`.
std::vector<std::pair<float, glm::vec3>> Arrivals(ArenaScene& game, float seconds) {
    std::vector<std::pair<float, glm::vec3>> arrivals;
    // Taken before the first step, so a zombie created by the call that started the wave is not
    // reported as an arrival.
    std::size_t known = game.Zombies().size();
    const double start = Time::GameTime();
    // Counts 60 frames to the second, so 6.0 seconds gives 360 steps.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        game.Step();
        const std::vector<Zombie*> zombies = game.Zombies();
        // New zombies are expected at the end of the list. If one left in the same frame as
        // another came, the count would hide the arrival.
        for (std::size_t i = known; i < zombies.size(); ++i) {
            arrivals.emplace_back(static_cast<float>(Time::GameTime() - start),
                                  zombies[i]->GetTransform().Position());
        }
        known = zombies.size();
    }
    return arrivals;
}

bool Near(glm::vec3 a, glm::vec3 b, float tolerance) {
    return glm::distance(a, b) < tolerance;
}

TEST(ZombieWaves, TheRifleWaveSendsFiveZombiesASecondApartFromSpawnPointsZeroOneThreeFiveAndSix) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    game.StepSeconds(5.0f);
    const std::size_t before = game.Zombies().size();
    game.Manager().CreateNextZombieWave();
    // No frame has passed since the call, so the first zombie must be created inside it. Arrivals
    // will therefore see only the other four.
    ASSERT_EQ(game.Zombies().size(), before + 1) << "the first at once";
    const std::vector<std::pair<float, glm::vec3>> later = Arrivals(game, 6.0f);
    ASSERT_EQ(later.size(), 4u) << "five in all";
    const int points[] = {1, 3, 5, 6};
    for (int i = 0; i < 4; ++i) {
        // The times are 1, 2, 3 and 4 seconds after the call. The tolerance is just over one
        // frame, 1/60 or about 0.017 seconds.
        EXPECT_NEAR(later[i].first, 1.0f * (i + 1), 0.02f) << i;
        // A zombie walks one unit a second from its first frame on.
        EXPECT_TRUE(Near(later[i].second, SpawnPoint(game, points[i]), 0.05f)) << "spawn point " << points[i];
    }
}

TEST(ZombieWaves, ThePrisonerWaveSendsOneZombieToEachPrisoner) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    game.StepSeconds(4.0f);
    const std::size_t before = game.Zombies().size();
    ASSERT_EQ(before, 3u);
    game.Manager().CreateNextZombieWave();
    const std::vector<std::pair<float, glm::vec3>> later = Arrivals(game, 4.0f);
    std::vector<Zombie*> zombies = game.Zombies();
    ASSERT_EQ(zombies.size(), before + 3);
    const int points[] = {0, 3, 6};
    for (int i = 0; i < 3; ++i) {
        // With three zombies there before, the wave fills indices 3, 4 and 5, in template order.
        Zombie& zombie = *zombies[before + i];
        EXPECT_EQ(zombie.PrisonerIndex(), i) << "template " << i << " goes for prisoner " << i;
        // Positions are read after the whole four seconds rather than on arrival, so the tolerance
        // must allow for the distance walked.
        EXPECT_TRUE(Near(zombie.GetTransform().Position(), SpawnPoint(game, points[i]), 2.2f));
    }
    EXPECT_NEAR(later[0].first, 1.0f, 0.02f);
    EXPECT_NEAR(later[1].first, 2.0f, 0.02f);
}

// The lists hold the kill numbers, counted from 1, at which a drop is expected.
struct DropCase {
    int arena;
    std::vector<int> barrels;
    std::vector<int> powerUps;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << "arena " << c.arena << ": " << c.barrels.size() << " barrels, " << c.powerUps.size()
        << " power-ups";
}
class PickUpSchedule : public ::testing::TestWithParam<DropCase> {};

TEST_P(PickUpSchedule, KillsHandOutBarrelsAndPowerUpsAtTheirPoints) {
    const DropCase c = GetParam();
    ArenaScene game;
    game.Play(c.arena);
    LevelData& arena = *game.Manager().LD;
    std::vector<int> barrels;
    std::vector<int> powerUps;
    // Kills are reported straight to the manager and no frame is stepped, so a drop must appear
    // within the call itself.
    for (int kill = 1; kill <= 100; ++kill) {
        const int b = game.CountRoots("Barrel");
        const int p = game.CountRoots("PickUpPowerUp");
        game.Manager().ZombieKillStatus();
        if (game.CountRoots("Barrel") > b) {
            barrels.push_back(kill);
            // The last root of that name is taken to be the newest one.
            const Transform& made = game.Roots("Barrel").back()->GetTransform();
            int at = -1;
            for (int i = 0; i < 3; ++i) {
                at = Near(made.Position(), arena.PWMD.NxtStepPos[i]->Position(), 1e-4f) ? i : at;
            }
            EXPECT_NE(at, -1) << "a barrel lies on points 0 to 2";
            // A dot product of 1 between unit quaternions means the same rotation.
            EXPECT_NEAR(glm::dot(made.Rotation(), Mathf::Euler(0.0f, -90.0f, 0.0f)), 1.0f, 1e-4f);
        }
        if (game.CountRoots("PickUpPowerUp") > p) {
            powerUps.push_back(kill);
            const Transform& made = game.Roots("PickUpPowerUp").back()->GetTransform();
            int at = -1;
            for (int i = 3; i < 6; ++i) {
                at = Near(made.Position(), arena.PWMD.NxtStepPos[i]->Position(), 1e-4f) ? i : at;
            }
            EXPECT_NE(at, -1) << "a power-up lies on points 3 to 5";
        }
    }
    EXPECT_EQ(barrels, c.barrels);
    EXPECT_EQ(powerUps, c.powerUps);
    EXPECT_EQ(game.Manager().ZombieKillCount, 100);
}

// In the rifle arena barrels come every tenth kill and power-ups every eighteenth, but only four
// times: kill 90, also a multiple of 18, brings just a barrel. In the prisoner arena every fifth
// kill brings a power-up and there are no barrels.
INSTANTIATE_TEST_SUITE_P(
    Forms, PickUpSchedule,
    ::testing::Values(
        DropCase{ArenaScene::kRifleZombies, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {18, 36, 54, 72}},
        DropCase{ArenaScene::kPrisonerZombies, {}, {5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                                    55, 60, 65, 70, 75, 80, 85, 90, 95, 100}}),
    [](const auto& info) { return info.param.arena == ArenaScene::kRifleZombies ? "Rifle" : "Prisoners"; });

struct BiteCase {
    const char* name;
    std::vector<int> events;  // a bite on that prisoner, or -1 for a revival
    std::vector<int> bites;   // each prisoner's count afterwards
    std::vector<bool> dead;
    int lost;
    // Serves twice: how often the "lose" sound was played, and, when above zero, that the panel is
    // shown.
    int youDied;
};
void PrintTo(const BiteCase& c, std::ostream* os) {
    *os << c.name;
}
class PrisonerBites : public ::testing::TestWithParam<BiteCase> {};

TEST_P(PrisonerBites, TheSecondBiteKillsAndARevivalStartsAllOver) {
    const BiteCase c = GetParam();
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    for (int event : c.events) {
        if (event < 0) {
            // A revival names no prisoner, which is why a single negative value is enough for it.
            game.Manager().RevivePrisoner();
        } else {
            game.Prisoner(event).GetHit();
        }
    }
    for (int i = 0; i < 3; ++i) {
        PrisonerInZombie& prisoner = game.Prisoner(i);
        EXPECT_EQ(prisoner.Bites(), c.bites[i]) << i;
        EXPECT_EQ(prisoner.AlreadyDead, c.dead[i]) << i;
        // The animator flag must agree with AlreadyDead, or a prisoner would look different from
        // his state.
        EXPECT_EQ(prisoner.GetComponent<Animator>()->GetBool("Dead"), c.dead[i]) << i;
    }
    EXPECT_EQ(game.Manager().ZombiePrisonerKillCount, c.lost);
    EXPECT_EQ(game.IsShown("Canvas/Result/YouDiedPanel"), c.youDied > 0);
    EXPECT_EQ(game.Played("lose"), c.youDied) << "the death panel comes once";
}

// A revival also clears a living prisoner's bite: for {1, -1, 1} the count goes 1, 0, 1 and nobody
// dies. In the last case prisoners 0, 1 and 2 all die at some time, yet the revival in between
// keeps the total at 2 and the panel hidden.
INSTANTIATE_TEST_SUITE_P(
    Stories, PrisonerBites,
    ::testing::Values(
        BiteCase{"FirstBiteShowsNothing", {0}, {1, 0, 0}, {false, false, false}, 0, 0},
        BiteCase{"SecondBiteKills", {0, 0}, {2, 0, 0}, {true, false, false}, 1, 0},
        BiteCase{"LaterBitesChangeNothing", {0, 0, 0, 0}, {2, 0, 0}, {true, false, false}, 1, 0},
        BiteCase{"RevivalForgivesTheFirstBite", {1, -1, 1}, {0, 1, 0}, {false, false, false}, 0, 0},
        BiteCase{"ARevivedPrisonerDiesAfterTwoMore", {2, 2, -1, 2, 2}, {0, 0, 2}, {false, false, true}, 1, 0},
        BiteCase{"TheThirdDeathEndsTheMode", {0, 0, 1, 1, 2, 2}, {2, 2, 2}, {true, true, true}, 3, 1},
        BiteCase{
            "ARevivalRestartsTheCount", {0, 0, 1, 1, -1, 2, 2, 0, 0}, {2, 0, 2}, {true, false, true}, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieWaves, AReplacementInThePrisonerFormGoesForTheSamePrisonerEvenADeadOne) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    game.Prisoner(1).GetHit();
    game.Prisoner(1).GetHit();
    ASSERT_TRUE(game.Prisoner(1).AlreadyDead);
    game.Manager().CreateNumberZombie(game.Prisoner(0).GetTransform().Position() + glm::vec3(0, 0, 30), 1);
    Zombie& zombie = *game.Zombies().back();
    game.Step();
    zombie.ApplyDamage(101);
    // Counted after the fatal damage, so the growth by one is the replacement alone.
    const std::size_t before = game.Zombies().size();
    game.StepSeconds(0.3f);
    ASSERT_EQ(game.Zombies().size(), before + 1);
    Zombie& replacement = *game.Zombies().back();
    EXPECT_EQ(replacement.PrisonerIndex(), 1);
    bool onAPoint = false;
    for (int i = 0; i < 7; ++i) {
        // The tolerance leaves little room for walking, so the wait above has to end soon after
        // the replacement appears.
        onAPoint = onAPoint || Near(replacement.GetTransform().Position(), SpawnPoint(game, i), 0.05f);
    }
    EXPECT_TRUE(onAPoint) << "at a random spawn point";
}

TEST(ZombieWaves, APowerUpHealsTheRiflemanByThirtyUpToAHundred) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    FPS_Player& rifle = game.Rifle();
    for (int bite = 0; bite < 5; ++bite) {
        game.Manager().ZombieDamageEffect();
    }
    ASSERT_EQ(rifle.CurrentHealth, 50);
    game.Manager().PlayerGotPower();
    EXPECT_EQ(rifle.CurrentHealth, 80);
    // 80 plus 30 would be 110, so this second call is the one that reaches the cap.
    game.Manager().PlayerGotPower();
    EXPECT_EQ(rifle.CurrentHealth, 100);
}

TEST(ZombieWaves, ASoldierKilledByABlastBecomesASkeletonWhereHeStood) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& soldier = game.Figure("Soldier1");
    GameObject& body = game.FigureObject("Soldier1");
    // Copied before the damage, so the comparison does not depend on what happens to the body
    // afterwards.
    const glm::vec3 where = body.GetTransform().Position();
    soldier.ApplyDamage(400, true);
    ASSERT_EQ(game.CountRoots("Skeleton"), 1);
    EXPECT_EQ(game.FirstRoot("Skeleton")->GetTransform().Position(), where);
    // Read through the reference taken before the death: the body is switched off, not destroyed
    // on the spot.
    EXPECT_FALSE(body.ActiveSelf());
}

}  // namespace
