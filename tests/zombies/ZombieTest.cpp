/*
 * Checks single zombies in a running arena: damage by zone, death by shot and by blast, walking,
 * stopping, biting and dancing. Most tests place a zombie of their own well away from the wave,
 * then call its hit or bite methods directly, so neither aiming nor the arena's own zombies
 * disturb the result. Animator triggers and the drawn death number are read before the next step
 * where the test needs the value just set. Timed tests count from the hit or from the zombie's
 * first frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/FPS_Player.h"
#include "shooting/HitPartZombie.h"
#include "shooting/ImpactEffect.h"
#include "support/ArenaScene.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A zombie from template `kind` standing at `position`, past its first frame.
Zombie& Place(ArenaScene& game, glm::vec3 position, int kind = 0) {
    game.Manager().CreateNumberZombie(position, kind);
    // Taken before the step, so that a zombie spawned during that frame cannot be mistaken for the
    // one just made.
    Zombie& zombie = *game.Zombies().back();
    game.Step();
    return zombie;
}

HitPartZombie& ZombieZone(Zombie& zombie, const char* zone) {
    return *zombie.GetGameObject().FindChild(zone)->GetComponent<HitPartZombie>();
}

Animator& AnimOf(Zombie& zombie) {
    return *zombie.GetGameObject().GetComponent<Animator>();
}

// Far from the arena's own zombies and the player.
glm::vec3 Aside(ArenaScene& game) {
    // At the walking speeds tested below, 60 units take a minute or more, so a zombie placed here
    // does not reach anyone during a test.
    return game.Manager().PlayerCharacter->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 60.0f);
}

// A row lists the zones hit in order and the state expected after the last hit. Health is not
// clamped at zero, so a killing shot may leave it negative.
struct ZombieDamageCase {
    const char* name;
    std::vector<const char*> hits;
    int health;
    bool dead;
    bool flinched;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes.
void PrintTo(const ZombieDamageCase& c, std::ostream* os) {
    *os << c.name << ": health " << c.health;
}
class ZombieDamage : public ::testing::TestWithParam<ZombieDamageCase> {};

TEST_P(ZombieDamage, OneHeadShotOrTwoBodyShotsKill) {
    const ZombieDamageCase c = GetParam();
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    Zombie& zombie = Place(game, Aside(game));
    for (const char* zone : c.hits) {
        ZombieZone(zombie, zone).GotHit();
    }
    EXPECT_EQ(zombie.Health(), c.health);
    EXPECT_EQ(zombie.IsDead(), c.dead);
    // No frame runs between the hits, so a trigger set by an early hit is still set at the end.
    // That is why two body shots leave a dead zombie with the flinch trigger on.
    EXPECT_EQ(AnimOf(zombie).GetTrigger("GotHit"), c.flinched) << "a survivor flinches";
    EXPECT_EQ(game.Manager().ZombieKillCount, c.dead ? 1 : 0);
    EXPECT_TRUE(game.Effect(ImpactEffect::Blood).ActiveInHierarchy()) << "blood above the zone";
}

// A body shot costs 60, so two of them go from 100 to 40 to -20. In the last row the body shot
// after the fatal head shot changes nothing: health stays at -1 and the kill is counted once. The
// names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Hits, ZombieDamage,
                         ::testing::Values(ZombieDamageCase{"Head", {"Head"}, -1, true, false},
                                           ZombieDamageCase{"Body", {"Body"}, 40, false, true},
                                           ZombieDamageCase{"BodyTwice", {"Body", "Body"}, -20, true, true},
                                           ZombieDamageCase{
                                               "DeadIgnoresMore", {"Head", "Body", "Head"}, -1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zombie, AShotDeathCallsUpOneReplacementAndLeavesTheBodyForThreeSeconds) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    game.StepSeconds(4.5f);
    ASSERT_EQ(game.Standing(), 5) << "the whole first wave";
    Zombie& zombie = Place(game, Aside(game), 1);
    ZombieZone(zombie, "Head").GotHit();
    game.Step();
    // The placed zombie made six; its death brings the count back to the wave's five until the
    // replacement comes.
    EXPECT_EQ(game.Standing(), 5);
    EXPECT_EQ(AnimOf(zombie).GetBool("Shoot"), false);
    game.StepSeconds(0.25f);
    EXPECT_EQ(game.Standing(), 6) << "one replacement 0.25 s after the death";
    // The death number is drawn at the hit and is back at 0 by now, so it cannot start the
    // animation a second time.
    EXPECT_EQ(AnimOf(zombie).GetInteger("DeadNo"), 0);
    game.StepSeconds(2.6f);
    // Six standing and one body. With one frame, 0.25 s and 2.6 s behind it, the death is about
    // 2.87 s old here; the next 0.2 s take it to about 3.07 s, past the limit of 3.
    ASSERT_EQ(game.Zombies().size(), 7u) << "the body still lies there";
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.Zombies().size(), 6u) << "gone 3 s after the death";
    EXPECT_FALSE(game.CountRoots("Skeleton"));
}

TEST(Zombie, ABlastKillLeavesASkeletonAndNoReplacement) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    game.StepSeconds(4.5f);
    Zombie& zombie = Place(game, Aside(game));
    // Turned away from the default heading, so that the check below proves the skeleton takes over
    // the rotation and not just the place.
    zombie.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    const glm::vec3 where = zombie.GetTransform().Position();
    ZombieZone(zombie, "Head").GotExploded();
    EXPECT_FALSE(zombie.IsDead()) << "a blast hurts through the body only";
    ZombieZone(zombie, "Body").GotExploded();
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(game.Manager().ZombieKillCount, 1);
    ASSERT_EQ(game.CountRoots("Skeleton"), 1);
    const Transform& skeleton = game.Roots("Skeleton").front()->GetTransform();
    EXPECT_EQ(skeleton.Position(), where);
    EXPECT_NEAR(skeleton.EulerAngles().y, 30.0f, 0.01f);
    game.Step();
    EXPECT_EQ(game.Zombies().size(), 5u) << "removed at once";
    // Well beyond the 0.25 s after which a shot zombie would have been replaced.
    game.StepSeconds(1.0f);
    EXPECT_EQ(game.Standing(), 5) << "no replacement";
    EXPECT_EQ(game.Manager().ZombieKillCount, 1) << "counted once";
}

TEST(Zombie, EachOfTheThreeDeathAnimationsPlays) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    std::set<int> seen;
    // The death number is drawn at random, so the loop runs until all three have come up, with 40
    // kills as the limit. The remainder passes through the three templates in turn.
    for (int kill = 0; kill < 40 && seen.size() < 3; ++kill) {
        Zombie& zombie = Place(game, Aside(game), kill % 3);
        ZombieZone(zombie, "Head").GotHit();
        // Read before the step, while the number drawn at the hit is still set; the step then
        // brings the animator into the matching state.
        const int drawn = AnimOf(zombie).GetInteger("DeadNo");
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 3);
        game.Step();
        EXPECT_TRUE(AnimOf(zombie).IsInState("Dead" + std::to_string(drawn)));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(Zombie, InTheRifleFormItStopsThreeUnitsFromAGoalBesideThePlayer) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    const glm::vec3 player = game.Manager().PlayerCharacter->GetTransform().Position();
    Zombie& zombie = Place(game, player + glm::vec3(0.0f, 0.0f, 12.0f), 2);
    const glm::vec3 start = zombie.GetTransform().Position();
    game.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(zombie.GetTransform().Position(), start), 1.0f, 0.03f) << "one unit a second";
    // The farthest goal is about 12.2 units from the start, so at one unit a second the walk to
    // within 3 units takes about 9.2 s and is over by now.
    game.StepSeconds(12.0f);
    EXPECT_TRUE(AnimOf(zombie).GetBool("Shoot")) << "it attacks";
    const glm::vec3 stand = zombie.GetTransform().Position();
    game.StepSeconds(1.0f);
    EXPECT_EQ(zombie.GetTransform().Position(), stand) << "and stays";
    // The goal is the player's place moved a whole number of units from -2 to 1 along x; the zombie walked
    // straight at it and stopped at the step that first came within 3 units.
    int goals = 0;
    // Each possible goal is tried, and exactly one must fit. Seen from the start, neighbouring
    // goals lie about a twelfth of a radian apart, a cosine near 0.997, so the straightness limit
    // tells them apart. One step covers 1/60 unit, so the distance left must lie between about
    // 2.98 and 3.
    for (int offset = -2; offset <= 1; ++offset) {
        const glm::vec3 goal = player + glm::vec3(static_cast<float>(offset), 0.0f, 0.0f);
        const float left = glm::distance(stand, goal);
        const bool straight =
            glm::dot(glm::normalize(goal - start), glm::normalize(stand - start)) > 0.99999f;
        goals += straight && left < 3.0f && left > 3.0f - 1.0f / 60.0f - 0.001f ? 1 : 0;
    }
    EXPECT_EQ(goals, 1);
}

TEST(Zombie, InThePrisonerFormItStopsWithinOneUnitOfItsPrisonerAndBitesIt) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    PrisonerInZombie& prisoner = game.Prisoner(1);
    const glm::vec3 at = prisoner.GetTransform().Position();
    Zombie& zombie = Place(game, at + glm::vec3(4.0f, 0.0f, 0.0f), 1);
    game.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(zombie.GetTransform().Position(), at), 3.5f, 0.02f) << "half a unit a second";
    // Closing from 4 units to 1 at half a unit a second takes 6 s, and 6.6 s have passed by the
    // end of this wait. The bite count below expects just the one made by hand, so the wait must
    // end before the zombie bites on its own.
    game.StepSeconds(5.6f);
    EXPECT_TRUE(AnimOf(zombie).GetBool("Shoot"));
    EXPECT_LT(glm::distance(zombie.GetTransform().Position(), at), 1.0f);
    zombie.HitPLayer();
    EXPECT_EQ(prisoner.Bites(), 1) << "its bite goes to its own prisoner";
}

TEST(Zombie, OneMadeAtItsGoalAttacksInItsFirstFrame) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    const glm::vec3 at = game.Prisoner(2).GetTransform().Position();
    game.Manager().CreateNumberZombie(at, 2);
    Zombie& zombie = *game.Zombies().back();
    game.Step();
    EXPECT_TRUE(AnimOf(zombie).GetBool("Shoot"));
    // At distance zero there is no direction to walk in. The exact comparison also fails if a
    // coordinate has become NaN.
    EXPECT_EQ(zombie.GetTransform().Position(), at);
}

TEST(Zombie, BitesInTheRifleFormHurtTheRiflemanAndFlashTheOverlay) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    Zombie& zombie = Place(game, Aside(game));
    // Called directly, the bite lands although the zombie stands 60 units away; two of them take
    // 20 health.
    zombie.HitPLayer();
    zombie.HitPLayer();
    EXPECT_EQ(game.Rifle().CurrentHealth, 80);
    EXPECT_TRUE(game.Manager().ZombieAttackPng->ActiveSelf());
}

TEST(Zombie, TheLivingCelebrateThePlayersDeathAndTheDeadDoNot) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    Zombie& living = Place(game, Aside(game));
    Zombie& dead = Place(game, Aside(game) + glm::vec3(5.0f, 0.0f, 0.0f));
    // Puts the living one in its attack first, so that the check below shows the celebration
    // ending it.
    living.AttackNow();
    ZombieZone(dead, "Head").GotHit();
    game.Manager().PlayerDied.Raise();
    EXPECT_FALSE(AnimOf(living).GetBool("Shoot"));
    EXPECT_TRUE(AnimOf(living).GetTrigger("Dance"));
    EXPECT_FALSE(AnimOf(dead).GetTrigger("Dance"));
    // Even a direct call must leave a dead zombie still, whether or not it still hears the event.
    dead.Celebrate();
    EXPECT_FALSE(AnimOf(dead).GetTrigger("Dance"));
}

}  // namespace
