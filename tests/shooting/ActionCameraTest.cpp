/*
 * Launches the camera rig that follows a bullet and checks its flight: the action it draws, the
 * steps in time scale, the camera's movement, the hit on arrival and the return of the main view.
 * Launch places the rig, seeds the random generator for the wanted action and starts the flight;
 * the tests then step frames and read the rig's fields and the global time scale. Steps are given
 * in real seconds while the rig moves in scaled game time, so expected distances and angles depend
 * on the current scale. Flights meant to arrive aim at a soldier's head, the others at a bare
 * point on the range.
 */
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/Template.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "shooting/ActionCamera.h"
#include "shooting/HitPart.h"
#include "support/ShootingRange.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The w component comes first in this constructor, which makes this the identity rotation.
constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// Seeds the engine's generator so that the rig's draw gives `action`.
void DrawAction(int action) {
    // Tries seeds from 1 upward until the first draw matches, then seeds again, because the trial
    // draw has already moved the generator on. The action must be one that the draw can give, such
    // as the 1 to 3 used here, or the search does not end.
    for (std::uint64_t seed = 1;; ++seed) {
        Random::Seed(seed);
        if (Random::Range(1, 4) == action) {
            Random::Seed(seed);
            return;
        }
    }
}

// The seed is set after the rig is created and right before StartMoving, so that no other draw
// comes in between. Model 0 shows the bullet and 1 the arrow. The returned reference is good only
// while the rig exists, so tests that outlast the flight keep its id instead.
ActionCamera& Launch(GameScene& game, Transform& target, int action, glm::vec3 from = OnRange(10.0f),
                     int model = 0) {
    const auto rig = game.GetEngine().Get<AssetRegistry>().Resolve<Template>("template:ActionBullet");
    ActionCamera& camera = *Instantiate(rig, from, kNoTurn).GetComponent<ActionCamera>();
    DrawAction(action);
    camera.StartMoving(target, model);
    return camera;
}

// A point far down the range that the rig flies at for as long as a test needs.
Transform& FarPoint(GameScene& game, float distance = 500.0f) {
    // The default distance outlasts the longest watch. Action 3 covers about 0.2 units in its slow
    // start, 80 in two seconds at speed 40 and 46 in the rest of six seconds at scale 0.3, some
    // 126 in all.
    Transform& point = game.ActiveScene().CreateObject("FarPoint").GetTransform();
    point.SetPosition(OnRange(distance));
    return point;
}

bool MainCameraOn(GameScene& game) {
    return game.Find("MainCamera").GetComponent<Camera>()->Enabled();
}

// Only top-level objects are counted, so a camera still attached to its rig is not found here,
// while one left behind is.
int Roots(GameScene& game, const std::string& name) {
    const auto& roots = game.ActiveScene().Roots();
    return static_cast<int>(
        std::count_if(roots.begin(), roots.end(), [&](const GameObject* r) { return r->Name() == name; }));
}

// Names come out in the order of this list with a space between them, so one string comparison
// covers both what is shown and what is hidden. Each child's own flag is read, whatever its
// parents' state.
std::string ShownChildren(ActionCamera& rig) {
    std::string shown;
    for (const char* name : {"Trail0", "Trail1", "Trail2", "Trail3", "LookAt/Bullet", "LookAt/Arrow"}) {
        if (rig.GetGameObject().FindChild(name)->ActiveSelf()) {
            shown += shown.empty() ? name : std::string(" ") + name;
        }
    }
    return shown;
}

// Times count from the launch and not from the previous moment, so a case must list them in
// ascending order.
struct Moment {
    float realSeconds;  // since the launch
    float timeScale;
    float speed;
    float animSpeed;  // 0: not changed by this action
};
struct ActionCase {
    int action;
    std::string shown;
    std::vector<Moment> moments;
};
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << "action " << c.action << ", " << c.shown;
}
class BulletCameraAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(BulletCameraAction, StepsTheTimeScaleInRealTime) {
    GameScene game;
    PlayMission(game, 2);
    ActionCamera& rig = Launch(game, FarPoint(game), GetParam().action);
    EXPECT_EQ(rig.ActionNo, GetParam().action);
    EXPECT_FALSE(MainCameraOn(game)) << "the rig's camera shows the scene";
    EXPECT_EQ(ShownChildren(rig), GetParam().shown);
    Animator& anim = *rig.Anim;
    float elapsed = 0.0f;
    for (const Moment& at : GetParam().moments) {
        // Only the gap since the last moment is stepped: going from 0.95 to 1.05 adds 0.1 s.
        game.StepSeconds(at.realSeconds - elapsed);
        elapsed = at.realSeconds;
        EXPECT_FLOAT_EQ(Time::TimeScale(), at.timeScale) << "at " << at.realSeconds << " s";
        EXPECT_FLOAT_EQ(rig.Speed, at.speed) << "at " << at.realSeconds << " s";
        // A 0 in the table means the action leaves the animator alone, so it must still run at the
        // normal speed of 1.
        EXPECT_FLOAT_EQ(anim.Speed(), at.animSpeed == 0.0f ? 1.0f : at.animSpeed)
            << "at " << at.realSeconds << " s";
    }
}

// Pairs of moments lie 0.05 s either side of a change, so a change that comes too early or too
// late fails one of them. In action 1 the scale rises between 0.95 and 1.05 s and the speed
// doubles between 4.95 and 5.05 s. Both are real times: in game time the first change comes after
// only 0.2 s.
INSTANTIATE_TEST_SUITE_P(Actions, BulletCameraAction,
                         ::testing::Values(ActionCase{1,
                                                      "Trail0 LookAt/Bullet",
                                                      {{0.0f, 0.2f, 10.0f, 0.0f},
                                                       {0.95f, 0.2f, 10.0f, 0.0f},
                                                       {1.05f, 1.0f, 10.0f, 0.0f},
                                                       {4.95f, 1.0f, 10.0f, 0.0f},
                                                       {5.05f, 1.0f, 20.0f, 0.0f}}},
                                           ActionCase{2,
                                                      "Trail1 Trail2 LookAt/Bullet",
                                                      {{0.0f, 0.2f, 10.0f, 3.0f},
                                                       {0.95f, 0.2f, 10.0f, 3.0f},
                                                       {1.05f, 1.0f, 10.0f, 6.0f},
                                                       {4.95f, 1.0f, 10.0f, 6.0f},
                                                       {5.05f, 1.0f, 20.0f, 3.0f}}},
                                           ActionCase{3,
                                                      "Trail3 LookAt/Bullet",
                                                      {{0.0f, 0.1f, 10.0f, 0.0f},
                                                       {0.15f, 0.1f, 10.0f, 0.0f},
                                                       {0.25f, 1.0f, 40.0f, 0.0f},
                                                       {2.15f, 1.0f, 40.0f, 0.0f},
                                                       {2.25f, 0.3f, 40.0f, 0.0f},
                                                       {6.0f, 0.3f, 40.0f, 0.0f}}}),
                         [](const auto& info) { return "action" + std::to_string(info.param.action); });

TEST(BulletCamera, Action1CoversTwoUnitsInTheFirstRealSecond) {
    GameScene game;
    PlayMission(game, 2);
    ActionCamera& rig = Launch(game, FarPoint(game), 1);
    const glm::vec3 start = rig.GetTransform().Position();
    // One real second at scale 0.2 is 0.2 s of game time, and at speed 10 that makes 2 units.
    game.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(rig.GetTransform().Position(), start), 2.0f, 0.1f) << "at 0.2 of game time";
    // Four more seconds at full scale add 40 units to the 2. The check falls right where the speed
    // doubles, so the tolerance has to cover a frame already flown at 20.
    game.StepSeconds(4.0f);
    EXPECT_NEAR(glm::distance(rig.GetTransform().Position(), start), 42.0f, 0.5f) << "then at full speed";
}

TEST(BulletCamera, Action2NarrowsTheViewOnTheBullet) {
    GameScene game;
    PlayMission(game, 2);
    ActionCamera& rig = Launch(game, FarPoint(game), 2);
    Camera& view = *rig.CameraTrans->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(rig.CameraTrans->LocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(view.FieldOfView(), 50.0f);
    EXPECT_FLOAT_EQ(view.NearClipPlane(), 0.03f);
    game.StepSeconds(1.0f);
    // After 0.2 s of game time at 20 degrees a second the view has lost 4 degrees and stands at
    // 46.
    EXPECT_NEAR(view.FieldOfView(), 50.0f - 20.0f * 0.2f, 0.1f) << "narrowing in game time";
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.999 allows
    // about 2.6 degrees.
    const glm::vec3 toCentre = rig.bulletCenter->Position() - rig.CameraTrans->Position();
    EXPECT_GT(glm::dot(glm::normalize(toCentre), rig.CameraTrans->Forward()), 0.999f)
        << "looking at the bullet";
    game.StepSeconds(3.0f);
    // From 46 degrees the view needs 18 / 20 = 0.9 s at full scale to reach 28, so three seconds
    // are ample. The slack above 28 is what one frame narrows, 20 / 60 of a degree.
    EXPECT_LE(view.FieldOfView(), 28.0f + 20.0f / 60.0f);
    EXPECT_GT(view.FieldOfView(), 27.0f) << "stops narrowing at 28";
}

TEST(BulletCamera, TheCameraCirclesTheBulletFromAfar) {
    GameScene game;
    PlayMission(game, 2);
    ActionCamera& rig = Launch(game, FarPoint(game), 3);
    // Taken relative to the bullet, because the rig itself flies on between the two samples.
    const glm::vec3 before = rig.CameraTrans->Position() - rig.bulletCenter->Position();
    game.StepSeconds(0.2f);
    const glm::vec3 after = rig.CameraTrans->Position() - rig.bulletCenter->Position();
    // Height is left out, so this is the turn around the vertical axis. The arc cosine has no
    // sign, so a turn either way passes.
    const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(glm::vec2(before.x, before.z)),
                                                         glm::normalize(glm::vec2(after.x, after.z)))));
    // The expected turn is 3.8 degrees. It is sampled by 0.2 s, before the scale leaves 0.1.
    EXPECT_NEAR(turned, 190.0f * 0.1f * 0.2f, 0.7f) << "190 degrees a second of game time, at 0.1";
}

// The limit is the distance from the target at which the rig sets OnceCheck, and it differs by
// action.
struct NearCase {
    int action;
    float limit;
};
void PrintTo(const NearCase& c, std::ostream* os) {
    *os << "action " << c.action << ", within " << c.limit;
}
class BulletCameraNear : public ::testing::TestWithParam<NearCase> {};

TEST_P(BulletCameraNear, TheCameraLeavesTheRigWhenItComesNear) {
    GameScene game;
    PlayMission(game, 2);
    // The rig starts at 10, which leaves it one unit to fly before the target is within reach. For
    // action 1 the target is at 14, and the gap shrinks from 4 to 3.
    Transform& target = FarPoint(game, 10.0f + GetParam().limit + 1.0f);
    ActionCamera& rig = Launch(game, target, GetParam().action);
    float distance = 0.0f;
    // The frame limit turns a rig that never comes near into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && !rig.OnceCheck; ++frame) {
        game.Step();
        distance = glm::distance(rig.GetTransform().Position(), target.Position());
    }
    ASSERT_TRUE(rig.OnceCheck);
    EXPECT_LE(distance, GetParam().limit);
    // Even at speed 40 a sixtieth of a second covers only about 0.67 units, so a gap more than 1.5
    // below the limit means the flag came late.
    EXPECT_GT(distance, GetParam().limit - 1.5f) << "set in the frame the rig came within reach";
    EXPECT_EQ(rig.CameraTrans->Parent(), &rig.GetTransform()) << "only the flag changes in that frame";
    game.Step();
    EXPECT_EQ(rig.CameraTrans->Parent(), nullptr) << "then the camera stays behind and turns to the target";
    game.StepSeconds(2.0f);
    const glm::vec3 toTarget = glm::normalize(target.Position() - rig.CameraTrans->Position());
    // This puts the target within about 8 degrees of the centre of the view.
    EXPECT_GT(glm::dot(toTarget, rig.CameraTrans->Forward()), 0.99f);
}

INSTANTIATE_TEST_SUITE_P(Actions, BulletCameraNear,
                         ::testing::Values(NearCase{1, 3.0f}, NearCase{2, 6.0f}, NearCase{3, 8.0f}),
                         [](const auto& info) { return "action" + std::to_string(info.param.action); });

TEST(BulletCamera, TheArrivalAppliesTheHitThenGivesTheViewBack) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    // Drops the sounds started while the scene settled, so the counts below belong to this flight.
    game.Audio().ClearStarted();
    ActionCamera& rig = Launch(game, soldier.head.GetTransform(), 1);
    for (int frame = 0; frame < 600 && !rig.once; ++frame) {
        game.Step();
    }
    ASSERT_TRUE(rig.once) << "the rig reached the head";
    // Health is not held at zero, so the exact figure tells a head hit from a weaker one.
    EXPECT_EQ(soldier.ai.CurrentHealth, -20) << "the head shot's damage, applied on arrival";
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "+10");
    EXPECT_TRUE(game.IsShown("BulletBloodImpact"));
    EXPECT_EQ(game.Played("impact"), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(game.Played("kill"), 0);
    // At scale 0.5 this is 0.225 s of game time, just past the 0.2 s at which the kill sound is
    // due.
    game.StepSeconds(0.45f);
    EXPECT_EQ(game.Played("kill"), 1) << "0.2 s of game time later";
    EXPECT_FALSE(MainCameraOn(game));
    // Together with the last step this makes 2.05 real seconds, or 1.025 s of game time, just past
    // the second after which the view returns.
    game.StepSeconds(1.6f);
    EXPECT_TRUE(MainCameraOn(game)) << "1 s of game time after the arrival";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    game.Step();
    EXPECT_EQ(Roots(game, "ActionBullet"), 0);
    EXPECT_EQ(Roots(game, "Cam"), 0) << "the camera left behind goes too";
}

// The HUD once stayed over the slow-motion flight. It comes back after the flight only if the mission goes
// on.
struct HudCase {
    const char* name;
    // To survive, the soldier needs more health than a head hit takes away, as with 500.
    int health;
    bool lastKill;
    bool hudAfter;
};
void PrintTo(const HudCase& c, std::ostream* os) {
    *os << c.name;
}
class BulletCameraHud : public ::testing::TestWithParam<HudCase> {};

TEST_P(BulletCameraHud, TheHudStepsAsideForTheFlight) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head, false, GetParam().health);
    if (GetParam().lastKill) {
        // Both counters stand one short of the level's enemy count, so the kill on arrival
        // completes the mission.
        m.EnemyKillCounter = m.TotalEnemyKillCounter = m.LD->NoOfEnemy - 1;
    }
    Settle(game);
    ASSERT_TRUE(game.IsShown("Canvas/Gp_Panel"));
    ActionCamera& rig = Launch(game, soldier.head.GetTransform(), 1);
    // The rig is gone once the flight ends, so the loop follows its id and the reference must not
    // be used afterwards.
    const ObjectId id = rig.GetGameObject().Id();
    for (int frame = 0; frame < 600 && Object::Find(id) != nullptr; ++frame) {
        game.Step();
        // The step may itself end the flight, so the HUD has to be hidden only while the rig still
        // exists.
        ASSERT_TRUE(Object::Find(id) == nullptr || !game.IsShown("Canvas/Gp_Panel")) << "frame " << frame;
    }
    ASSERT_EQ(Object::Find(id), nullptr) << "the flight ended";
    EXPECT_TRUE(MainCameraOn(game));
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel"), GetParam().hudAfter);
}

INSTANTIATE_TEST_SUITE_P(Ends, BulletCameraHud,
                         ::testing::Values(HudCase{"the_target_survives", 500, false, true},
                                           HudCase{"the_last_kill_ends_the_mission", 100, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BulletCamera, TheFirstEnemyZoneEnteredTakesTheHit) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    // From low in front, the flight to the head passes through the body first.
    const glm::vec3 from = soldier.root.GetTransform().Position() + glm::vec3(0.0f, 0.2f, -1.0f);
    ActionCamera& rig = Launch(game, soldier.head.GetTransform(), 1, from);
    for (int frame = 0; frame < 600 && !rig.once; ++frame) {
        game.Step();
    }
    ASSERT_TRUE(rig.once);
    // A head hit leaves -20, as in the arrival test above, so 40 shows that the body was entered
    // first.
    EXPECT_EQ(soldier.ai.CurrentHealth, 40) << "body damage";
    game.StepSeconds(0.5f);
    EXPECT_EQ(soldier.ai.CurrentHealth, 40) << "the head, entered next, is ignored";
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "");
}

TEST(BulletCamera, SceneryOnTheWayIsNoArrival) {
    GameScene game;
    PlayMission(game, 2);
    AddTarget(game, "Wood", 12.0f);
    Settle(game);
    // The wood at 12 stands between the rig's start at 10 and the point at 30, so the flight has
    // to pass it.
    ActionCamera& rig = Launch(game, FarPoint(game, 30.0f), 1);
    // At 2 units in the first second and 10 in each of the next three, the rig has time to cover
    // the 20 units to the point. Neither the wood nor the bare point may count as an arrival.
    game.StepSeconds(4.0f);
    EXPECT_FALSE(rig.once);
    EXPECT_FALSE(MainCameraOn(game));
}

TEST(BulletCamera, BowsAndCrossbowsFlyTheArrow) {
    GameScene game;
    PlayMission(game, 2);
    // The final argument changes only the flying model; the trail still follows the action, as in
    // the bullet's case for action 3.
    ActionCamera& rig = Launch(game, FarPoint(game), 3, OnRange(10.0f), 1);
    EXPECT_EQ(ShownChildren(rig), "Trail3 LookAt/Arrow");
}

TEST(BulletCamera, AfterItEndsTheTimeScaleIsExactlyOne) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    ActionCamera& rig = Launch(game, soldier.head.GetTransform(), 3);
    const ObjectId id = rig.GetGameObject().Id();
    // Action 3 lowers the scale near 2.2 s, so by now both that step and the earlier arrival have
    // happened.
    game.StepSeconds(2.3f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f) << "the routine's last step came after the arrival's 0.5";
    EXPECT_FALSE(MainCameraOn(game));
    // The rig arrives at about 0.7 s and then waits one second of game time. Some 0.75 s of it
    // pass at scale 0.5 until 2.2 s and the rest at 0.3, so the flight ends near 3 s, well before
    // the 5.3 s reached here.
    game.StepSeconds(3.0f);
    EXPECT_EQ(Object::Find(id), nullptr);
    EXPECT_TRUE(MainCameraOn(game));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    game.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "nothing changes it afterwards";
}

}  // namespace
