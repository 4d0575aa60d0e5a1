/*
 * Plays whole rounds of the zombie arena from first wave to defeat, with shots going through the
 * player's aiming controls and the results read from the manager, the zombies and the canvas. One
 * round is the rifleman's, one turns on a barrel's blast, and one is the sniper's defence of three
 * prisoners. Most expectations are head counts at set times, so the waits have to fit the spawn
 * and replacement delays; changing a delay in the game means changing the waits here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/FPS_Player.h"
#include "support/ArenaScene.h"
#include "support/Player.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"

using namespace vantage;
using namespace vantage::test;

namespace {
glm::vec3 PlayerAt(ArenaScene& game) {
    return game.Find("PlayerRig").GetTransform().Position();
}

// The standing zombie nearest to `point`.
Zombie& Nearest(ArenaScene& game, glm::vec3 point) {
    Zombie* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Zombie* zombie : game.Zombies()) {
        const float d = glm::distance(zombie->GetTransform().Position(), point);
        // Bodies stay in the list for a while after death, so the dead have to be skipped here.
        if (!zombie->IsDead() && d < best) {
            best = d;
            nearest = zombie;
        }
    }
    EXPECT_NE(nearest, nullptr);
    return *nearest;
}

Transform& Head(Zombie& zombie) {
    return zombie.GetGameObject().FindChild("Head")->GetTransform();
}

// Steps until `done` holds, at most `seconds`; true when it held.
template <class Done>
bool StepUntil(ArenaScene& game, float seconds, Done done) {
    // The condition is checked before each step, so one that already holds costs no frame. The
    // check after the loop catches a condition met by the very last step. Three seconds allow up
    // to 180 steps.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (done()) {
            return true;
        }
        game.Step();
    }
    return done();
}

TEST(WholeArena, TheRiflemanHoldsOffTheZombiesUntilTheyBiteHimToDeath) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    Player player(game);
    FPS_Player& rifle = game.Rifle();
    game.StepSeconds(4.5f);
    ASSERT_EQ(game.Standing(), 5);
    Zombie& first = Nearest(game, PlayerAt(game));
    const float far = glm::distance(first.GetTransform().Position(), PlayerAt(game));
    game.StepSeconds(2.0f);
    EXPECT_NEAR(glm::distance(first.GetTransform().Position(), PlayerAt(game)), far - 2.0f, 0.2f)
        << "the zombies walk in";

    // Held fire on the nearest zombie's head until it falls.
    for (int kill = 0; kill < 2; ++kill) {
        // Picked anew for each kill, since the previous target is dead by now and its replacement
        // may not be the closest.
        Zombie& target = Nearest(game, PlayerAt(game));
        player.TurnToward(Head(target), 0.05f);
        player.PressAim();
        EXPECT_TRUE(StepUntil(game, 3.0f, [&] { return target.IsDead(); })) << "the rifle brings it down";
        player.Lift();
        // Has to be read before the replacement arrives 0.25 s after the death; the 0.3 s wait
        // below then covers that arrival.
        EXPECT_EQ(game.Standing(), 4);
        game.StepSeconds(0.3f);
        EXPECT_EQ(game.Standing(), 5) << "one for one";
    }
    EXPECT_EQ(game.Manager().ZombieKillCount, 2);

    // A blast's further wave adds five to those standing.
    game.Manager().LD->CreateZombieWave();
    // Long enough for the whole wave to come in: the five already standing plus five new ones make
    // ten.
    game.StepSeconds(4.1f);
    EXPECT_EQ(game.Standing(), 10);

    ASSERT_TRUE(StepUntil(game, 40.0f, [&] { return rifle.CurrentHealth < 100; }))
        << "they reach him and bite";
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/ZombieAttackPng"));
    ASSERT_TRUE(StepUntil(game, 30.0f, [&] { return rifle.DeadAlready; }));
    EXPECT_TRUE(game.IsShown("Canvas/Result/YouDiedPanel"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel"));
    // The extra seconds give a repeated ending the time to show itself as a second sound.
    game.StepSeconds(3.0f);
    EXPECT_EQ(game.Played("lose"), 1) << "the mode ends once";
    for (Zombie* zombie : game.Zombies()) {
        if (!zombie->IsDead()) {
            EXPECT_TRUE(zombie->GetComponent<Animator>()->IsInState("Dance")) << "they stop biting to dance";
        }
    }
    EXPECT_FALSE(game.Manager().ZombieAttackPng->ActiveSelf()) << "and bite no more";
    EXPECT_TRUE(game.AnalyticsReports().Reports().empty());
}

TEST(WholeArena, ABarrelShotKillsTheZombiesItsBlastCatchesAndBringsOneFurtherWave) {
    ArenaScene game;
    game.Play(ArenaScene::kRifleZombies);
    Player player(game);
    game.StepSeconds(4.5f);
    for (int kill = 0; kill < 10; ++kill) {
        // Reports kills without killing anyone, so the barrel is earned while the first wave still
        // stands.
        game.Manager().ZombieKillStatus();
    }
    ASSERT_EQ(game.CountRoots("Barrel"), 1) << "the tenth kill's barrel";
    GameObject& barrel = *game.Roots("Barrel").front();
    const glm::vec3 at = barrel.GetTransform().Position();
    // Two zombies walk past the barrel, a third far from it.
    for (const glm::vec3 offset : {glm::vec3(1.5f, 0, 0), glm::vec3(-1.5f, 0, 1), glm::vec3(0, 0, 14)}) {
        // The first two land 1.5 and about 1.8 units from the barrel, the third 14 units away. The
        // order matters, because the lookups below count back from the end of the list.
        game.Manager().CreateNumberZombie(at + offset, 0);
    }
    game.Step();
    std::vector<Zombie*> zombies = game.Zombies();
    // The two near zombies are kept by id, not by reference, because the blast removes their
    // objects and a reference would dangle. The far one is expected to live, so a reference will
    // do.
    const ObjectId nearA = zombies[zombies.size() - 3]->GetGameObject().Id();
    const ObjectId nearB = zombies[zombies.size() - 2]->GetGameObject().Id();
    Zombie& far = *zombies.back();
    const int standing = game.Standing();
    const int kills = game.Manager().ZombieKillCount;

    // Held fire on the barrel: the first bullet sets it off, the rest only meet it burnt.
    player.TurnToward(barrel.GetTransform(), 0.05f);
    player.PressAim();
    game.StepSeconds(1.0f);
    player.Lift();
    EXPECT_EQ(Object::Find(nearA), nullptr) << "blown away at once";
    EXPECT_EQ(Object::Find(nearB), nullptr);
    EXPECT_FALSE(far.IsDead()) << "out of the blast";
    EXPECT_EQ(game.Manager().ZombieKillCount, kills + 2);
    EXPECT_EQ(game.CountRoots("Skeleton"), 2) << "flung skeletons in place of the two";
    game.StepSeconds(4.5f);
    // With eight standing before the shot, two die and five arrive, which makes eleven.
    // Replacements for the two would have come long before this wait ends and would make it
    // thirteen.
    EXPECT_EQ(game.Standing(), standing - 2 + 5) << "no replacements, one further wave of five";
}

TEST(WholeArena, TheSniperLosesTheModeWithTheThirdPrisoner) {
    ArenaScene game;
    game.Play(ArenaScene::kPrisonerZombies);
    Player player(game);
    game.StepSeconds(3.0f);
    ASSERT_EQ(game.Standing(), 3);

    Zombie& target = Nearest(game, game.Prisoner(1).GetTransform().Position());
    // Read before the shot, to be compared with the index of the replacement.
    const int prisoner = target.PrisonerIndex();
    player.Shoot(Head(target));
    EXPECT_TRUE(target.IsDead()) << "a sniper's head shot";
    EXPECT_EQ(game.Standing(), 3) << "replaced 0.25 s after the death";
    std::vector<Zombie*> zombies = game.Zombies();
    // New zombies join at the end of the list, so the last one is the replacement.
    EXPECT_EQ(zombies.back()->PrisonerIndex(), prisoner) << "the replacement goes for the same prisoner";

    ASSERT_TRUE(StepUntil(game, 120.0f, [&] {
        return game.Prisoner(0).AlreadyDead || game.Prisoner(1).AlreadyDead || game.Prisoner(2).AlreadyDead;
    })) << "zombies reach the prisoners and bite";
    // One dead prisoner does not end the mode; the panel is awaited separately and must come with
    // the third death.
    EXPECT_FALSE(game.IsShown("Canvas/Result/YouDiedPanel"));
    ASSERT_TRUE(StepUntil(game, 120.0f, [&] { return game.IsShown("Canvas/Result/YouDiedPanel"); }));
    EXPECT_EQ(game.Manager().ZombiePrisonerKillCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.Prisoner(i).AlreadyDead);
    }
    game.StepSeconds(3.0f);
    EXPECT_EQ(game.Played("lose"), 1) << "the mode ends once";
}

}  // namespace
