/*
 * Fires shots down a test range and checks what follows: impact effects, damage, sounds, recoil,
 * mission failure and the bullet camera. The usual order is to start a mission, place a target,
 * let the scene settle and then fire, with counters attached after settling so that they see this
 * shot alone. Targets stand straight ahead, and their tag or zone decides the outcome. Waits
 * between shots let the firing gate open again, and other waits bracket a delay from both sides.
 * Some tests ask the manager directly where a full shot would hide which condition decided.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFault.h"
#include "shooting/ActionCamera.h"
#include "shooting/HitPart.h"
#include "shooting/ImpactEffect.h"
#include "shooting/ObjectMoverAI.h"
#include "support/ShootingRange.h"
#include "support/Wreckage.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Adds up both shell sounds, so a test does not depend on which of the two was played.
int ShellsPlayed(GameScene& game) {
    return game.Played("shell0") + game.Played("shell1");
}

// The index of the one impact effect shown, or -1 for none; -2 for more than one.
int EffectShown(GameScene& game) {
    // Once two effects are found the value stays at -2, however many follow. Comparing the result
    // with an index therefore also proves that no other effect is showing.
    int shown = -1;
    for (int i = 0; i < ImpactEffect::kCount; ++i) {
        if (game.Effect(i).ActiveInHierarchy()) {
            shown = shown == -1 ? i : -2;
        }
    }
    return shown;
}

bool ShotTriggered(GameScene& game) {
    return game.Find("PlayerRig/Char0").GetComponent<Animator>()->GetTrigger("Shot");
}

// A press and release along the range, as the aim area sends them.
struct RangeCase {
    float distance;
    bool hit;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.distance << " units, " << (c.hit ? "a hit" : "no hit");
}
class ShotRange : public ::testing::TestWithParam<RangeCase> {};

// The two distances lie one unit either side of the limit. Beyond it the shot must leave no trace
// at all: no effect, no alert, no recoil, no animation and no shell sound.
TEST_P(ShotRange, OnlyAHitWithin350UnitsHasEffects) {
    GameScene game;
    PlayMission(game, 2);
    AddTarget(game, "Untagged", GetParam().distance);
    Settle(game);
    // The counter is held by reference and goes on counting, so its value has to be read after the
    // shot.
    FiredCounter& fired = CountFired(game);
    const bool hit = GetParam().hit;
    FireAlongRange(game);
    EXPECT_EQ(EffectShown(game), hit ? ImpactEffect::Scenery : -1);
    EXPECT_EQ(fired.count, hit ? 1 : 0) << "enemies hear only a shot that hits";
    EXPECT_EQ(game.Orbit().RecoilingNow, hit);
    EXPECT_EQ(ShotTriggered(game), hit);
    // The shell sound is still a pending call here; the sound itself comes about half a second
    // later.
    EXPECT_EQ(game.Manager().IsInvoking("ShellSound"), hit);
    if (hit) {
        const glm::vec3 at = game.Effect(ImpactEffect::Scenery).GetTransform().Position();
        // The target's near face is at the given distance, so the effect belongs there and not at
        // the target's centre.
        EXPECT_NEAR(at.z, kRangeOrigin.z + GetParam().distance, 0.01f) << "placed at the hit point";
        EXPECT_NEAR(at.y, kRangeOrigin.y, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, ShotRange,
                         ::testing::Values(RangeCase{349.0f, true}, RangeCase{351.0f, false}),
                         [](const auto& info) {
                             // The cast drops the decimal point, which a test name may not
                             // contain: 349.0 becomes at_349.
                             return std::string("at_") +
                                    std::to_string(static_cast<int>(info.param.distance));
                         });

// The tag doubles as the test name, so it must be a plain word and appear once in the list.
struct TagCase {
    const char* tag;
    int effect;
};
void PrintTo(const TagCase& c, std::ostream* os) {
    *os << "tag " << c.tag << ", effect " << c.effect;
}
class TagDispatch : public ::testing::TestWithParam<TagCase> {};

// A target whose near face is `distance` ahead; tags whose rows call a receiver get the real thing.
void AddTagged(GameScene& game, const std::string& tag, float distance) {
    // The offsets allow for each object's depth from its centre to its near face: with a distance
    // of 30 the car's centre goes to 32 and the prop's to 30.5.
    if (tag == "Car") {
        AddVehicle(game, OnRange(distance + 2.0f));
    } else if (tag == "Exploder") {
        AddProp(game, OnRange(distance + 0.5f));
    } else if (tag == "SEnemy") {
        AddStaticTarget(game, OnRange(distance + 0.5f));
    } else {
        AddTarget(game, tag, distance);
    }
}

TEST_P(TagDispatch, TheHitObjectsTagChoosesTheImpactEffect) {
    GameScene game;
    PlayMission(game, 2);
    AddTagged(game, GetParam().tag, 30.0f);
    Settle(game);
    FireAlongRange(game);
    EXPECT_EQ(EffectShown(game), GetParam().effect);
}

// Tags are matched exactly, so "wood" in lower case falls through to the scenery effect like any
// tag without a row of its own. Car and Exploder share the wood effect.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagDispatch,
    ::testing::Values(TagCase{"SEnemy", ImpactEffect::Target}, TagCase{"Wood", ImpactEffect::Wood},
                      TagCase{"Tree", ImpactEffect::Tree}, TagCase{"Water", ImpactEffect::Water},
                      TagCase{"Car", ImpactEffect::Wood}, TagCase{"Exploder", ImpactEffect::Wood},
                      TagCase{"Untagged", ImpactEffect::Scenery}, TagCase{"Player", ImpactEffect::Scenery},
                      TagCase{"wood", ImpactEffect::Scenery}, TagCase{"Enemies", ImpactEffect::Scenery}),
    [](const auto& info) { return std::string(info.param.tag); });

// The blast is found by its place among the bomb's children, not by name, so the order in which
// the two are created matters. Both start switched off, so that an active one can be put down to
// the shot.
TEST(Shot, ABombShowsItsSecondChild) {
    GameScene game;
    PlayMission(game, 2);
    GameObject& bomb = AddTarget(game, "Bomb", 30.0f);
    Scene& scene = game.ActiveScene();
    GameObject& first = scene.CreateObject("Casing", &bomb.GetTransform());
    GameObject& blast = scene.CreateObject("Blast", &bomb.GetTransform());
    first.SetActive(false);
    blast.SetActive(false);
    Settle(game);
    FireAlongRange(game);
    EXPECT_TRUE(blast.ActiveSelf());
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(EffectShown(game), ImpactEffect::Target);
}

// The log line and the vehicle's bullet count must rise together, by one for each hit.
TEST(Shot, ACarHitIsLoggedOncePerHitAndWearsTheVehicle) {
    GameScene game;
    PlayMission(game, 2);
    ObjectMoverAI& car = AddVehicle(game, OnRange(32.0f)).mover;
    Settle(game);
    FireAlongRange(game);
    EXPECT_EQ(game.CountLog("car got hit"), 1);
    EXPECT_EQ(car.bulletCount, 1);
    // Long enough for the firing gate to open; a sniper shot fired at once would be held back.
    game.StepSeconds(1.05f);
    FireAlongRange(game);
    EXPECT_EQ(game.CountLog("car got hit"), 2);
    EXPECT_EQ(car.bulletCount, 2);
}

// A body hit takes 60 from a fresh soldier's 100 and leaves 40. EffectShown returns the blood
// index only if no second effect was placed where the bullet struck.
TEST(Shot, AnEnemyZoneTakesTheHitAndPlacesItsOwnEffects) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Body);
    Settle(game);
    FireAlongRange(game);
    EXPECT_EQ(soldier.ai.CurrentHealth, 40);
    EXPECT_EQ(EffectShown(game), ImpactEffect::Blood) << "blood at the zone, nothing at the hit point";
}

// Each mission gets a fresh GameScene, so no effect or sound carries over from the one before.
TEST(Shot, TheShellFallsHalfASecondLaterOutsideBowAndCrossbowMissions) {
    for (const int mission : {2, 11, 13}) {
        GameScene game;
        PlayMission(game, mission);
        AddTarget(game, "Wood", 30.0f);
        Settle(game);
        // Forgets sounds started while the mission was being set up, so that the count covers this
        // shot.
        game.Audio().ClearStarted();
        FireAlongRange(game);
        game.StepSeconds(0.45f);
        EXPECT_EQ(ShellsPlayed(game), 0);
        // Now 0.55 s after the shot; with the check at 0.45 s this brackets the half-second delay.
        game.StepSeconds(0.1f);
        EXPECT_EQ(ShellsPlayed(game), mission == 2 ? 1 : 0) << "mission " << mission;
        EXPECT_EQ(EffectShown(game), mission == 2 ? ImpactEffect::Wood : ImpactEffect::Arrow)
            << "bows and crossbows show effect 9 everywhere";
    }
}

// Follows the effect replacement through a complete shot, from the aim to the tag of the object
// hit.
TEST(Shot, ABowShotIntoWaterShowsEffect9) {
    GameScene game;
    PlayMission(game, 11);
    AddTarget(game, "Water", 30.0f);
    Settle(game);
    FireAlongRange(game);
    EXPECT_EQ(EffectShown(game), ImpactEffect::Arrow);
}

// What one gun should do: whether the first shot kicks the camera, and whether a second one
// straight after it gets through.
struct KickCase {
    int mission;
    bool recoil;
    bool secondFires;
};
void PrintTo(const KickCase& c, std::ostream* os) {
    *os << "mission " << c.mission << (c.recoil ? ", recoil" : ", no recoil")
        << (c.secondFires ? ", second shot fires" : ", second shot waits");
}
class ShotByGun : public ::testing::TestWithParam<KickCase> {};

TEST_P(ShotByGun, TheRifleNeitherKicksNorWaitsForTheGate) {
    GameScene game;
    PlayMission(game, GetParam().mission);
    AddTarget(game, "Wood", 30.0f);
    Settle(game);
    FiredCounter& fired = CountFired(game);
    AimAlongRange(game);
    // ShootProjectile is called twice with no step between, so the second call falls inside the
    // gate. The sniper's count stays at 1 and the rifle's goes to 2.
    game.Manager().ShootProjectile();
    EXPECT_EQ(game.Orbit().RecoilingNow, GetParam().recoil);
    EXPECT_EQ(fired.count, 1);
    game.Manager().ShootProjectile();
    EXPECT_EQ(fired.count, GetParam().secondFires ? 2 : 1);
}

// The name function knows just two names, so another mission besides 5 would give a second
// "sniper", and GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Guns, ShotByGun,
                         ::testing::Values(KickCase{2, true, false}, KickCase{5, false, true}),
                         [](const auto& info) { return info.param.mission == 5 ? "rifle" : "sniper"; });

// Sky places nothing on the range, so that shot is a miss.
enum class Aim { Wood, Soldier, Civilian, Sky };
// The shots are fired in the order listed, which matters in missions where the third arrow
// decides.
struct RuleCase {
    const char* name;
    int mission;
    std::vector<Aim> shots;
    bool fails;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}
class MissionRules : public ::testing::TestWithParam<RuleCase> {};

// Puts what the shot should hit on the range, fires, and takes it away again.
void FireAt(GameScene& game, Aim aim) {
    GameObject* placed = nullptr;
    switch (aim) {
        case Aim::Wood:
            placed = &AddTarget(game, "Wood", 30.0f);
            break;
        case Aim::Soldier:
            placed = &AddSoldier(game, 30.0f, Zone::Body).root;
            break;
        case Aim::Civilian:
            placed = &AddSoldier(game, 30.0f, Zone::Body, true).root;
            break;
        case Aim::Sky:
            break;
    }
    Settle(game);
    FireAlongRange(game);
    // Targets stand at the same distance, so the old one must be out of the way before the next is
    // placed.
    if (placed != nullptr) {
        placed->SetActive(false);
    }
    // Lets the firing gate open again, so that the next shot in the list is really fired.
    game.StepSeconds(1.05f);
}

TEST_P(MissionRules, SomeMissionsFailOnAWrongShot) {
    GameScene game;
    PlayMission(game, GetParam().mission);
    for (const Aim aim : GetParam().shots) {
        FireAt(game, aim);
    }
    // A failure can reach the screen late: mission 36 waits three seconds before it fails, and the
    // panel follows. Checking sooner would mistake a slow failure for none.
    game.StepSeconds(7.0f);
    EXPECT_EQ(game.IsShown("Canvas/Result/failPanel"), GetParam().fails);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel"));
}

// In mission 3 a hit on wood or a civilian fails at once, while a miss does not. Mission 11 judges
// the third arrow: soldier, wood, wood fails, but wood, wood, soldier does not. Misses use no
// arrow, so in mission 35 two shots at the sky leave the wood as the first arrow. Mission 36 fails
// on any of these hits, even a soldier.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissionRules,
    ::testing::Values(
        RuleCase{"m3_wood", 3, {Aim::Wood}, true}, RuleCase{"m3_civilian", 3, {Aim::Civilian}, true},
        RuleCase{"m3_soldier", 3, {Aim::Soldier}, false}, RuleCase{"m3_sky", 3, {Aim::Sky}, false},
        RuleCase{"m6_wood", 6, {Aim::Wood}, true}, RuleCase{"m31_wood", 31, {Aim::Wood}, true},
        RuleCase{"m41_civilian", 41, {Aim::Civilian}, true}, RuleCase{"m2_wood", 2, {Aim::Wood}, false},
        RuleCase{"m2_civilian", 2, {Aim::Civilian}, false},
        RuleCase{"m11_first_shot_wood", 11, {Aim::Wood}, false},
        RuleCase{"m11_third_shot_wood", 11, {Aim::Soldier, Aim::Wood, Aim::Wood}, true},
        RuleCase{"m11_third_shot_soldier", 11, {Aim::Wood, Aim::Wood, Aim::Soldier}, false},
        RuleCase{"m33_third_shot_wood", 33, {Aim::Wood, Aim::Wood, Aim::Wood}, true},
        RuleCase{"m35_misses_use_no_arrow", 35, {Aim::Sky, Aim::Sky, Aim::Wood}, false},
        RuleCase{"m36_soldier", 36, {Aim::Soldier}, true}, RuleCase{"m36_sky", 36, {Aim::Sky}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissionRule, ArrowIconsGoOutFromTheLastOne) {
    GameScene game;
    PlayMission(game, 11);
    // Gives one digit per icon from Icon0 to Icon2, so "110" means the last one has gone out. The
    // game is captured by reference, and each call reads the icons afresh.
    auto icons = [&] {
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            shown +=
                game.Find("Canvas/Gp_Panel/ArrowIcons/Icon" + std::to_string(i)).ActiveSelf() ? "1" : "0";
        }
        return shown;
    };
    FireAt(game, Aim::Sky);
    EXPECT_EQ(icons(), "111") << "a miss uses no arrow";
    FireAt(game, Aim::Soldier);
    EXPECT_EQ(icons(), "110");
    FireAt(game, Aim::Wood);
    EXPECT_EQ(icons(), "100");
    FireAt(game, Aim::Soldier);
    EXPECT_EQ(icons(), "000");
}

// The failure is scheduled as soon as the shot lands but must not show at 2.9 s. The further four
// seconds cover both the rest of the delay and the time the panel takes to appear.
TEST(MissionRule, Mission36FailsThreeSecondsAfterTheShot) {
    GameScene game;
    PlayMission(game, 36);
    AddTarget(game, "Wood", 30.0f);
    Settle(game);
    FireAlongRange(game);
    EXPECT_TRUE(game.Manager().IsInvoking("LateMissionFailed"));
    game.StepSeconds(2.9f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/failPanel"));
    game.StepSeconds(4.0f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/failPanel"));
}

// One state in which the bullet camera is asked for. enemiesLeft includes the soldier about to be
// hit, so 1 means he is the last.
struct ActionBulletCase {
    const char* name;
    int enemiesLeft;
    bool rifle;
    Zone zone;
    int health;
    bool civilian;
    bool launches;
};
void PrintTo(const ActionBulletCase& c, std::ostream* os) {
    *os << c.name;
}
class ActionBulletTest : public ::testing::TestWithParam<ActionBulletCase> {};

TEST_P(ActionBulletTest, OnlyAKillingHeadShotOnTheLastEnemy) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    const ActionBulletCase& c = GetParam();
    // Turns the enemies left into kills: in a level of five with one left, the counter is set to
    // 4.
    m.EnemyKillCounter = m.LD->NoOfEnemy - c.enemiesLeft;
    // Changes just the rifle flag in the level data; the mission stays the same, so the flag alone
    // accounts for the difference.
    m.LD->IsRiffle = c.rifle;
    Soldier soldier = AddSoldier(game, 30.0f, c.zone, c.civilian, c.health);
    // Asks the question without firing, so the soldier's health is still the value given by the
    // case.
    EXPECT_EQ(m.CanShootActionBullet(c.zone == Zone::Head ? soldier.head : soldier.body), c.launches);
}

// A head shot counts as killing below 110 health: 109 launches and 110 does not. A body hit on 40
// health would kill too, yet does not launch, because the zone must be the head. A soldier already
// at -20 does not launch either.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionBulletTest,
    ::testing::Values(ActionBulletCase{"last_head_109", 1, false, Zone::Head, 109, false, true},
                      ActionBulletCase{"last_head_fresh", 1, false, Zone::Head, 100, false, true},
                      ActionBulletCase{"last_head_110", 1, false, Zone::Head, 110, false, false},
                      ActionBulletCase{"last_body", 1, false, Zone::Body, 40, false, false},
                      ActionBulletCase{"civilian_head", 1, false, Zone::Head, 100, true, false},
                      ActionBulletCase{"two_left", 2, false, Zone::Head, 100, false, false},
                      ActionBulletCase{"rifle", 1, true, Zone::Head, 100, false, false},
                      ActionBulletCase{"dead_head", 1, false, Zone::Head, -20, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone here has no owner, so reading the owner throws. A plain false therefore proves that the
// enemy count or the rifle flag ended the check first, and the throw at the end proves that both
// had been passed.
TEST(ActionBulletGate, TheZoneIsAskedOnlyForTheLastEnemyOutsideRifleMissions) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    HitPart& orphan = game.ActiveScene().CreateObject("Orphan").AddComponent<HitPart>();
    // Marked as a head so that the zone's kind cannot be what ends the check early.
    orphan.IsHead = true;
    m.EnemyKillCounter = m.LD->NoOfEnemy - 2;
    EXPECT_FALSE(m.CanShootActionBullet(orphan));
    m.EnemyKillCounter = m.LD->NoOfEnemy - 1;
    m.LD->IsRiffle = true;
    EXPECT_FALSE(m.CanShootActionBullet(orphan));
    m.LD->IsRiffle = false;
    EXPECT_THROW(m.CanShootActionBullet(orphan), SceneFault) << "now the zone's owner is read";
}

// Brackets the three seconds between 2.95 s and 3.05 s.
TEST(Shot, TheBloodImpactShowsForThreeSeconds) {
    GameScene game;
    PlayMission(game, 2);
    game.Manager().ApplyBulletImpact();
    EXPECT_TRUE(game.IsShown("BulletBloodImpact"));
    game.StepSeconds(2.95f);
    EXPECT_TRUE(game.IsShown("BulletBloodImpact"));
    game.StepSeconds(0.1f);
    EXPECT_FALSE(game.IsShown("BulletBloodImpact"));
}

// Looks at root objects alone and gives null when there is no match, so tests can check both that
// the rig exists and that it has gone.
GameObject* RootNamed(GameScene& game, const std::string& name) {
    for (GameObject* root : game.ActiveScene().Roots()) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

// Follows the bullet camera from launch to landing. At the shot the rig, the muzzle flash and the
// alert appear at once, while damage and impact effect are held back until the bullet arrives.
TEST(Shot, TheLastEnemysKillingHeadShotRidesTheBulletCamera) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    // One enemy short of the level's number makes the next kill the last. The total is kept in
    // step, as this test goes on to the end of the mission.
    m.EnemyKillCounter = m.LD->NoOfEnemy - 1;
    m.TotalEnemyKillCounter = m.EnemyKillCounter;
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    FiredCounter& fired = CountFired(game);
    FireAlongRange(game);
    GameObject* rig = RootNamed(game, "ActionBullet");
    ASSERT_NE(rig, nullptr);
    const GameObject& gun = game.Find("PlayerRig/Char0/Guns/Gun0");
    EXPECT_TRUE(gun.FindChild("Muzzle")->ActiveSelf()) << "the muzzle flashes";
    // The bullet starts from the spawn point of the gun in hand, not from the camera.
    EXPECT_LT(
        glm::distance(rig->GetTransform().Position(), gun.FindChild("SpawnPoint")->GetTransform().Position()),
        0.01f);
    // glm::quat takes w first, so this is the identity: the rig starts unrotated.
    EXPECT_EQ(rig->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(rig->GetComponent<ActionCamera>()->Target, Ref<Transform>(soldier.head.GetTransform()));
    EXPECT_TRUE(rig->FindChild("LookAt/Bullet")->ActiveSelf());
    EXPECT_EQ(soldier.ai.CurrentHealth, 100) << "not applied yet";
    EXPECT_EQ(EffectShown(game), -1);
    // The blood object becomes a child of the head, so it moves with the soldier while the bullet
    // is in flight.
    Transform& blood = m.BulletBloodImpact->GetTransform();
    EXPECT_EQ(blood.Parent(), &soldier.head.GetTransform());
    // The soldier has turned to the player since (Fired), and the blood with his head.
    EXPECT_NEAR(glm::distance(blood.LocalPosition(), glm::vec3(0.0f, 0.0f, -0.15f)), 0.0f, 0.01f)
        << "at the hit point on the head's face";
    EXPECT_EQ(fired.count, 1);

    // Ample time for the flight and the result screen. The head shot takes 120, which brings the
    // health from 100 to -20, and the rig has been removed by then.
    game.StepSeconds(25.0f);
    EXPECT_EQ(soldier.ai.CurrentHealth, -20) << "applied when the bullet landed";
    EXPECT_EQ(RootNamed(game, "ActionBullet"), nullptr);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel")) << "the last kill ended the mission";
}

// Mission 11 uses the same rig with its other model switched on. The total kill count is left
// alone, since the test ends before the arrow lands.
TEST(Shot, ABowsBulletCameraCarriesTheArrow) {
    GameScene game;
    PlayMission(game, 11);
    MyGameManager& m = game.Manager();
    m.EnemyKillCounter = m.LD->NoOfEnemy - 1;
    AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    FireAlongRange(game);
    GameObject* rig = RootNamed(game, "ActionBullet");
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->FindChild("LookAt/Arrow")->ActiveSelf());
    EXPECT_FALSE(rig->FindChild("LookAt/Bullet")->ActiveSelf());
}

// The kill counter is left as the mission set it, so this soldier is not the last. The same 120
// damage is expected with no time stepped after the shot, where the bullet camera would have
// delayed it.
TEST(Shot, AHeadShotWithEnemiesLeftIsAppliedAtOnce) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    FireAlongRange(game);
    EXPECT_EQ(RootNamed(game, "ActionBullet"), nullptr);
    EXPECT_EQ(soldier.ai.CurrentHealth, -20);
}

}  // namespace
