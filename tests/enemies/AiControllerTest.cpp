/*
 * Plays whole missions and checks how soldiers and civilians react to a shot, to damage and to the
 * player's death. Figures subscribe to the manager's Fired and PlayerDied events, and these tests
 * raise the events by hand. The reactions run inside Raise and ApplyDamage, so poses, flags and
 * counters can be checked at once, while walking, firing and animation need StepSeconds. Results
 * are read from the figures and from what they share: the manager's counters, the stored settings,
 * the interface texts and the haptics record. Tests that change fields of a figure do so after
 * Play, when the mission is already running.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/storage/StoredSettings.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
const char* const kSoldiers[] = {"Soldier0", "Soldier1", "Soldier2"};

Animator& AnimOf(AiController& figure) {
    return *figure.Anim;
}

glm::vec3 PlayerPosition(MissionScene& game) {
    return game.Find("PlayerRig").GetTransform().Position();
}

// How far the figure's forward is from pointing at the point, in degrees.
float AimError(const Transform& from, glm::vec3 point) {
    // The full direction counts, height included, so a figure that turned only sideways to a
    // higher or lower point would show an error. The point must not coincide with the position, as
    // a zero vector can't be normalized. Rounding can lift the dot product just above 1, where
    // acos gives NaN, hence the min.
    const glm::vec3 wanted = glm::normalize(point - from.Position());
    return glm::degrees(std::acos(std::min(1.0f, glm::dot(from.Forward(), wanted))));
}

// Covers the two bullet templates that soldiers use in the sniper mission; the crossbow mission's
// EnemyBolt isn't included.
int Bullets(MissionScene& game) {
    return game.CountRoots("EnemyBullet0") + game.CountRoots("EnemyBullet1");
}

// Faults in a component show up as log lines, so an empty log after an alert, three seconds of
// fire and the player's death shows that the figures in these missions have the references they
// need.
TEST(AiController, TheFightersOfEveryArmedMissionPlayWithoutALogLine) {
    for (const int mission :
         {MissionScene::kSniper, MissionScene::kRifle, MissionScene::kBow, MissionScene::kCrossBow}) {
        MissionScene game;
        game.Play(mission);
        game.Manager().Fired.Raise();
        game.StepSeconds(3.0f);
        game.Manager().PlayerDied.Raise();
        game.StepSeconds(1.0f);
        // The message is built only when the check fails, so front() isn't called on an empty log.
        EXPECT_TRUE(game.LogLines().empty()) << "mission " << mission << ": " << game.LogLines().front();
    }
}

// The counts of 4 are the baseline for the later tests in which figures leave the lists.
// PlayGunShot is called directly, without an alert, so exactly one bullet per soldier is expected.
TEST(AiController, SoldiersAndCiviliansSubscribeByRoleAndChooseTheirBullet) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    EXPECT_EQ(game.Manager().Fired.Count(), 4) << "three soldiers and a civilian";
    EXPECT_EQ(game.Manager().PlayerDied.Count(), 4);
    for (const char* name : kSoldiers) {
        game.Figure(name).PlayGunShot();
    }
    EXPECT_EQ(Bullets(game), 3) << "soldiers fire the first two templates";

    MissionScene crossbow;
    crossbow.Play(MissionScene::kCrossBow);
    crossbow.Figure("Soldier1").PlayGunShot();
    EXPECT_EQ(crossbow.CountRoots("EnemyBolt"), 1);
}

TEST(AiController, ACivilianPatrolsItsLoopAtOneUnitASecond) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    Transform& civilian = game.FigureObject("Civilian").GetTransform();
    const glm::vec3 p0 = game.FigureObject("CivilianPath/P0").GetTransform().Position();
    const glm::vec3 p1 = game.FigureObject("CivilianPath/P1").GetTransform().Position();
    // Set up stood it on P0 two seconds ago; it has been walking to P1 since.
    const float walked = glm::distance(civilian.Position(), p0);
    // At one unit a second, two seconds give 2 units, less one frame during which it hadn't yet
    // moved.
    EXPECT_NEAR(walked, 2.0f - SceneHarness::kFrame, 0.05f);
    EXPECT_LT(AimError(civilian, p1), 0.05f);
    // Within 1 unit of P1 (5 units walked) it turns back to P0.
    game.StepSeconds(3.5f);
    EXPECT_LT(AimError(civilian, p0), 0.05f);
    // Of 5.5 seconds in all, 5 went on the way out, ending 1 unit from P1, and about half a second
    // on the way back, so it should be about 1.5 units from P1.
    const float fromP1 = glm::distance(civilian.Position(), p1);
    EXPECT_GT(fromP1, 1.3f);
    EXPECT_LT(fromP1, 1.6f);

    AiController& figure = game.Figure("Civilian");
    // It is heading for P0 at this moment, the one point kept. About 4.5 units remain and it stops
    // 1 unit short, so 3.5 seconds would do and 6 leave room to spare.
    figure.Path = {game.FigureObject("CivilianPath/P0").GetTransform()};
    game.StepSeconds(6.0f);
    const glm::vec3 rest = civilian.Position();
    EXPECT_NEAR(glm::distance(rest, p0), 1.0f, 0.05f);
    game.StepSeconds(1.0f);
    EXPECT_EQ(civilian.Position(), rest) << "a loop of one point ends beside it";
}

// The checks follow Raise without a step, so the reaction has to be complete when Raise returns.
// The civilian gets the same "Shoot" flag as the soldiers; what differs is that its patrol ends.
TEST(AiController, AShotTurnsEveryoneToThePlayerSoldiersFireCiviliansStop) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    Transform& civilian = game.FigureObject("Civilian").GetTransform();
    game.Manager().Fired.Raise();
    const glm::vec3 stopped = civilian.Position();
    for (const char* name : {"Soldier0", "Soldier1", "Soldier2", "Civilian"}) {
        AiController& figure = game.Figure(name);
        EXPECT_TRUE(AnimOf(figure).GetBool("Shoot")) << name;
        EXPECT_FALSE(figure.CanRun) << name;
        EXPECT_FALSE(figure.RunLoop) << name;
        EXPECT_LT(AimError(game.FigureObject(name).GetTransform(), PlayerPosition(game)), 0.05f) << name;
    }
    game.StepSeconds(1.0f);
    EXPECT_EQ(civilian.Position(), stopped) << "the patrol stops where it stands";

    // The player moves; the next shot turns them again.
    game.Find("PlayerRig").GetTransform().SetPosition(PlayerPosition(game) + glm::vec3(6.0f, 2.0f, 0.0f));
    game.Manager().Fired.Raise();
    EXPECT_LT(AimError(game.FigureObject("Soldier1").GetTransform(), PlayerPosition(game)), 0.05f);
}

TEST(AiController, TheFiringLoopShootsFromTheSpawnPointAtOneOfTheTwoTargets) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& soldier = game.Figure("Soldier1");
    game.Manager().Fired.Raise();
    int frames = 0;
    // The limit of 120 frames, two seconds, keeps a loop that never fires from hanging the test.
    // The first shot is due after about 36 frames.
    while (Bullets(game) == 0 && frames < 120) {
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * SceneHarness::kFrame, 0.6f, 0.1f) << "the loop's shot comes 0.6 s into it";

    const Transform& spawn = game.FigureObject("Soldier1/Gun/BulletSpawn").GetTransform();
    const glm::vec3 chest = game.Find("PlayerRig/EnemyTargets/Chest").GetTransform().Position();
    const glm::vec3 wide = game.Find("PlayerRig/EnemyTargets/Wide").GetTransform().Position();
    int atChest = 0;
    int atWide = 0;
    for (int shot = 0; shot < 20; ++shot) {
        soldier.PlayGunShot();
        GameObject* bullet = nullptr;
        // The last matching root is taken as the newest bullet, which relies on new roots being
        // added at the end. No frame passes between shot and check, so the bullet is still at the
        // spawn point with its first aim.
        for (GameObject* root : game.ActiveScene().Roots()) {
            if (root->Name().starts_with("EnemyBullet")) {
                bullet = root;
            }
        }
        ASSERT_NE(bullet, nullptr);
        Transform& placed = bullet->GetTransform();
        EXPECT_EQ(placed.Position(), spawn.Position());
        atChest += AimError(placed, chest) < 0.05f ? 1 : 0;
        atWide += AimError(placed, wide) < 0.05f ? 1 : 0;
    }
    // A shot at neither target would lower the sum and one that matched both would raise it, so 20
    // means one target per shot. If the choice is even, the chance that 20 shots all pick the same
    // target is about 2 in a million.
    EXPECT_EQ(atChest + atWide, 20);
    EXPECT_GT(atChest, 0);
    EXPECT_GT(atWide, 0);
}

TEST(AiController, WhenThePlayerDiesTheLivingDanceAndAWalkingCivilianWalksOn) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Manager().Fired.Raise();
    // Killed between the alert and the player's death, so that the second event meets a figure
    // that was firing but is now dead.
    game.Figure("Soldier2").ApplyDamage(200, false);
    game.Manager().PlayerDied.Raise();
    for (const char* name : {"Soldier0", "Soldier1", "Civilian"}) {
        EXPECT_FALSE(AnimOf(game.Figure(name)).GetBool("Shoot")) << name;
        EXPECT_TRUE(AnimOf(game.Figure(name)).GetTrigger("Dance")) << name;
    }
    EXPECT_FALSE(AnimOf(game.Figure("Soldier2")).GetTrigger("Dance")) << "the dead do not dance";
    EXPECT_FALSE(game.Figure("Soldier0").CanRun) << "a soldier stays where it stopped";
    AiController& civilian = game.Figure("Civilian");
    // The alert had cleared both flags, so the player's death must set them again for the patrol
    // to resume. More than 0.9 units in a second fits its walking speed of 1.
    EXPECT_TRUE(civilian.CanRun);
    EXPECT_TRUE(civilian.RunLoop);
    const glm::vec3 before = game.FigureObject("Civilian").GetTransform().Position();
    game.StepSeconds(1.0f);
    EXPECT_GT(glm::distance(game.FigureObject("Civilian").GetTransform().Position(), before), 0.9f);
}

// The hits are pairs of damage and head flag, applied in order. The health is what remains after
// them and may be negative, since it isn't held at zero.
struct SoldierDamageCase {
    const char* what;
    int mission;
    std::vector<std::pair<int, bool>> hits;
    int health;
    bool dead;
};

TEST(AiController, DamageWoundsUntilHealthReachesNothing) {
    // Health starts at 100 and the damage is subtracted as given; the head flag doesn't scale it.
    // Three rifle bodies leave 100 - 81 = 19 and a fourth gives -8. Reaching exactly 0 is death.
    // In the last row the health stays at -20, so hits on a dead soldier are ignored, and even the
    // 400 doesn't hide the body as it would for a living one.
    const SoldierDamageCase cases[] = {
        {"sniper body", MissionScene::kSniper, {{60, false}}, 40, false},
        {"two sniper bodies", MissionScene::kSniper, {{60, false}, {60, false}}, -20, true},
        {"sniper head", MissionScene::kSniper, {{120, true}}, -20, true},
        {"exactly nothing left", MissionScene::kSniper, {{100, false}}, 0, true},
        {"three rifle bodies", MissionScene::kRifle, {{27, false}, {27, false}, {27, false}}, 19, false},
        {"four rifle bodies",
         MissionScene::kRifle,
         {{27, false}, {27, false}, {27, false}, {27, false}},
         -8,
         true},
        {"two rifle heads", MissionScene::kRifle, {{60, true}, {60, true}}, -20, true},
        {"hits after death", MissionScene::kSniper, {{120, true}, {60, false}, {400, false}}, -20, true},
    };
    for (const SoldierDamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        MissionScene game;
        game.Play(c.mission);
        AiController& soldier = game.Figure("Soldier0");
        // Set by hand so that both outcomes mean something: death must clear it, and a wound must
        // leave it.
        soldier.CanRun = true;
        for (const auto& [damage, head] : c.hits) {
            soldier.ApplyDamage(damage, head);
        }
        EXPECT_EQ(soldier.CurrentHealth, c.health);
        EXPECT_EQ(game.Manager().EnemyKillCounter, c.dead ? 1 : 0);
        EXPECT_EQ(game.FigureObject("Soldier0").ActiveSelf(), true);
        // Read before a frame passes, because the animation later sets the number back to 0.
        // Values 1 to 3 choose a death pose and 0 means none was asked for.
        const int deadNo = AnimOf(soldier).GetInteger("DeadNo");
        if (c.dead) {
            EXPECT_TRUE(deadNo >= 1 && deadNo <= 3) << deadNo;
            EXPECT_FALSE(soldier.CanRun);
            // Compared as a whole list, so a second pulse from a hit after death would fail the
            // test too.
            EXPECT_EQ(game.HapticsPlayed().Played(), (std::vector<HapticPreset>{HapticPreset::MediumImpact}));
        } else {
            EXPECT_EQ(deadNo, 0);
            EXPECT_TRUE(AnimOf(soldier).GetTrigger("GotHit"));
            EXPECT_TRUE(soldier.CanRun) << "a wound does not stop a patrol";
            EXPECT_TRUE(game.HapticsPlayed().Played().empty());
        }
    }
}

TEST(AiController, AHeadShotKillTurnsTheSoldierToThePlayerAndStopsItsFire) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Manager().Fired.Raise();
    Transform& head = game.FigureObject("Soldier0").GetTransform();
    Transform& body = game.FigureObject("Soldier1").GetTransform();
    // The alert has just turned both to the player, so they are given another heading first.
    // Otherwise the turn made by the head shot couldn't be told from the earlier one.
    head.SetEulerAngles({0.0f, 10.0f, 0.0f});
    body.SetEulerAngles({0.0f, 10.0f, 0.0f});
    game.Figure("Soldier0").ApplyDamage(120, true);
    game.Figure("Soldier1").ApplyDamage(120, false);
    EXPECT_LT(AimError(head, PlayerPosition(game)), 0.05f);
    EXPECT_NEAR(body.EulerAngles().y, 10.0f, 1e-3f) << "a body-shot kill falls as it stands";
    EXPECT_FALSE(AnimOf(game.Figure("Soldier0")).GetBool("Shoot"));
    EXPECT_EQ(game.Manager().EnemyKillCounter, 2);
}

// The number has to be saved before stepping, since it is back at 0 after 1.2 seconds. The pose
// must not depend on it afterwards: the second wait shows that the state neither repeats nor falls
// back to another.
TEST(AiController, TheDeathAnimationRestsInItsPoseAfterResettingTheNumber) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& soldier = game.Figure("Soldier0");
    soldier.ApplyDamage(120, true);
    const int deadNo = AnimOf(soldier).GetInteger("DeadNo");
    game.StepSeconds(1.2f);
    EXPECT_EQ(AnimOf(soldier).GetInteger("DeadNo"), 0);
    EXPECT_EQ(AnimOf(soldier).CurrentStateName(), "Dead" + std::to_string(deadNo));
    game.StepSeconds(1.0f);
    EXPECT_EQ(AnimOf(soldier).CurrentStateName(), "Dead" + std::to_string(deadNo));
}

// A hit of 400 hides the figure instead of playing a death, whereas 120 leaves the body visible.
// Hiding it also takes it off both event lists, from 4 to 3, but the kill and the haptic pulse
// still count once.
TEST(AiController, AnExplosionKillHidesTheBodyAndEndsItsSubscriptions) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& soldier = game.Figure("Soldier0");
    soldier.ApplyDamage(400, true);
    EXPECT_FALSE(game.FigureObject("Soldier0").ActiveSelf());
    EXPECT_EQ(AnimOf(soldier).GetInteger("DeadNo"), 0) << "no death animation";
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
    EXPECT_EQ(game.Manager().Fired.Count(), 3);
    EXPECT_EQ(game.Manager().PlayerDied.Count(), 3);
    EXPECT_EQ(game.HapticsPlayed().Played().size(), 1u);
}

// The penalty goes straight to the stored cash, 30 - 10 = 20, and shows as "-10" in the score
// text. Both kill counters must stay at 0, so a civilian can't help to complete a mission.
TEST(AiController, KillingACivilianCostsTenAndCountsNoKill) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    StoredSettings::SetInt("TotalCash", 30);
    game.Figure("Civilian").ApplyDamage(120, true);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 20);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), "-10");
    EXPECT_EQ(game.Manager().EnemyKillCounter, 0);
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 0);
}

TEST(AiController, BossAndWalkingMissionKillsReportWhereTheyBelong) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Figure("Soldier0").IsBoss = true;
    game.Figure("Soldier0").ApplyDamage(120, true);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCountBossObj/KillCountBossTxt"), "1 / 1");
    EXPECT_TRUE(game.Find("Canvas/Result/completePanel/BossPreviewMcR/Defeated").ActiveSelf());

    // Switched on only after the boss is dead. His kill also went into the common counter, so
    // Soldier1 brings it to 2, the count that wakes the group.
    game.Manager().PlayerMoverMission = true;
    game.Figure("Soldier1").ApplyDamage(120, true);
    EXPECT_EQ(game.Manager().EnemyKillCounter, 2);
    EXPECT_TRUE(game.Find("Missions/M1/Group1").ActiveSelf())
        << "the second walking-mission kill wakes group 1";
}

TEST(AiController, TheDeathPulseFollowsTheVibrationSetting) {
    for (const int vib : {0, 1}) {
        MissionScene game;
        // Stored before Play, so the setting is in place when the mission starts. The first hit of
        // 60 only wounds and the second kills, so a size of 1 also shows that a wound gives no
        // pulse.
        StoredSettings::SetInt("Vib", vib);
        game.Play(MissionScene::kSniper);
        game.Figure("Soldier0").ApplyDamage(60, false);
        game.Figure("Soldier0").ApplyDamage(60, false);
        EXPECT_EQ(game.HapticsPlayed().Played().size(), vib == 1 ? 1u : 0u) << "Vib " << vib;
    }
}

// Three alerts half a second apart give a late reaction time to show, and Soldier1 proves that the
// alerts arrive. Only IsBossStopper is set here. In BossEscapeTest, where IsBoss and a route are
// set too, the same "Shoot" flag goes true while he runs.
TEST(AiController, ABossStopperNeverFires) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    AiController& stopper = game.Figure("Soldier0");
    stopper.IsBossStopper = true;
    for (int shot = 0; shot < 3; ++shot) {
        game.Manager().Fired.Raise();
        game.StepSeconds(0.5f);
    }
    EXPECT_FALSE(AnimOf(stopper).GetBool("Shoot"));
    EXPECT_TRUE(AnimOf(game.Figure("Soldier1")).GetBool("Shoot"));
    stopper.ApplyDamage(120, true);
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
}

// Disabling removes a figure's subscriptions and enabling it again doesn't restore them, so a
// figure switched off during a mission no longer reacts to shots. The step after enabling gives a
// new subscription the chance to appear before the counts are compared.
TEST(AiController, ADisabledFigureLeavesTheListsForGood) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    GameObject& soldier = game.FigureObject("Soldier0");
    GameObject& civilian = game.FigureObject("Civilian");
    soldier.SetActive(false);
    civilian.SetActive(false);
    EXPECT_EQ(game.Manager().Fired.Count(), 2);
    EXPECT_EQ(game.Manager().PlayerDied.Count(), 2);
    soldier.SetActive(true);
    civilian.SetActive(true);
    game.Step();
    EXPECT_EQ(game.Manager().Fired.Count(), 2) << "subscription happens once, before the first frame";
    game.Manager().Fired.Raise();
    EXPECT_FALSE(AnimOf(game.Figure("Soldier0")).GetBool("Shoot"));
}

}  // namespace
