/*
 * Drives vehicles along waypoints and ends their runs in the ways the game allows: shot until they
 * explode, brought down by their riders' deaths, or arriving at the finish. Each test builds a
 * vehicle, sets the mover's public flags and adds riders or parts before time runs, because those
 * flags choose the behaviour under test. Shots and deaths are applied by direct calls and checked
 * at once, whereas movement, wreck removal and the success panel need the scene to be stepped. The
 * mover's EnemyCount, Once and CanRun carry state between these events, so the tests read them
 * along with the visible result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "shooting/ObjectMoverAI.h"
#include "support/ShootingRange.h"
#include "support/Wreckage.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// In this mission the deaths of riders count toward the end of their vehicle; in the plain mission
// they do not.
constexpr int kCarrierMission = 7;
const glm::vec3 kStart = kRangeOrigin + glm::vec3(40.0f, 0.0f, 0.0f);

// A rider on the vehicle's seat, his body zone within the blast's reach.
Soldier AddRider(GameScene& game, Vehicle& vehicle) {
    Soldier rider = AddSoldier(game, 60.0f, Zone::Body);
    // The parent comes first: the zero position that follows is relative to the seat only once the
    // rider hangs on it. The distance of 60 given above therefore does not matter.
    rider.root.GetTransform().SetParent(&vehicle.seat.GetTransform(), false);
    rider.root.GetTransform().SetLocalPosition({0, 0, 0});
    return rider;
}

bool Alive(const Soldier& s) {
    return s.ai.CurrentHealth > 0;
}

// The body's material is checked, not the root's, since the body is the part that burns.
bool Burnt(GameScene& game, const Vehicle& v) {
    return v.body.GetComponent<MeshRenderer>()->SharedMaterial() == BurntMaterial(game);
}

bool IsCompleteShown(GameScene& game) {
    return game.IsShown("Canvas/Result/completePanel");
}

// State expected right after one shot. CanRun has no field of its own because it is expected to be
// the opposite of exploded.
struct AfterShot {
    float speed;
    bool smoke;
    bool exploded;
};
// riders both seats one soldier and sets ContainsEnemy, so the two cannot disagree. kills is the
// mission's total after the last shot.
struct WearCase {
    const char* name;
    int health;
    bool riders;
    bool heli;
    std::vector<AfterShot> shots;
    int kills;
};
void PrintTo(const WearCase& c, std::ostream* os) {
    *os << c.name;
}
class Wear : public ::testing::TestWithParam<WearCase> {};

TEST_P(Wear, ShotsSlowAndSmokeAFreeVehicleAndTheLastOneBlowsItUp) {
    const WearCase& c = GetParam();
    GameScene game;
    PlayMission(game, kPlainMission);
    // The waypoint is 50 units away, so the vehicle is still under way when the shots come and
    // does not stop by arriving.
    Vehicle v = AddVehicle(game, kStart, {kStart + glm::vec3(0, 0, 50)});
    v.mover.Health = c.health;
    v.mover.IsHeli = c.heli;
    v.mover.ContainsEnemy = c.riders;
    std::vector<Soldier> riders;
    if (c.riders) {
        riders.push_back(AddRider(game, v));
    }
    Settle(game);
    // The shots follow each other without a step, so every change seen comes from ExplodeMe and
    // not from driving.
    for (std::size_t shot = 0; shot < c.shots.size(); ++shot) {
        SCOPED_TRACE("shot " + std::to_string(shot + 1));
        v.mover.ExplodeMe();
        EXPECT_NEAR(v.mover.Speed, c.shots[shot].speed, 1e-5f);
        EXPECT_EQ(v.smoke.ActiveSelf(), c.shots[shot].smoke);
        EXPECT_EQ(HasExploded(v), c.shots[shot].exploded);
        EXPECT_EQ(v.mover.CanRun, !c.shots[shot].exploded);
    }
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, c.kills);
    for (const Soldier& rider : riders) {
        EXPECT_FALSE(Alive(rider)) << "the blast kills the riders through their body zones";
        EXPECT_FALSE(rider.root.ActiveSelf()) << "a blast's victim gives way to a skeleton";
    }
}

// Speed starts at 2 and each shot short of the last divides it by the health before that shot:
// with 3 health, 2/3 and then 1/3; with 2 health, 1. With riders aboard it stays at 2. Smoke
// starts with the shot taken at 3 health, so the vehicle with 2 shows none, and the explosion puts
// it out. The fourth shot in the first case finds a wreck and changes nothing. A helicopter adds
// one kill even when empty, yet the total with a rider is still 1.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, Wear,
    ::testing::Values(WearCase{"Health3",
                               3,
                               false,
                               false,
                               {{2.0f / 3, true, false},
                                {1.0f / 3, true, false},
                                {1.0f / 3, false, true},
                                {1.0f / 3, false, true}},
                               0},
                      WearCase{"Health2", 2, false, false, {{1.0f, false, false}, {1.0f, false, true}}, 0},
                      WearCase{"Health1", 1, false, false, {{2.0f, false, true}}, 0},
                      WearCase{"Health3WithRiders",
                               3,
                               true,
                               false,
                               {{2.0f, true, false}, {2.0f, true, false}, {2.0f, false, true}},
                               1},
                      WearCase{"Helicopter", 1, false, true, {{2.0f, false, true}}, 1},
                      WearCase{"HelicopterWithRiders", 1, true, true, {{2.0f, false, true}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vehicle, AnExplosionFreesThePartsBurnsTheBodyAndClearsTheWreck) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Vehicle v = AddVehicle(game, kStart, {kStart + glm::vec3(0, 0, 30)});
    v.mover.Health = 1;
    Settle(game);
    const float doorHeight = v.door.GetTransform().Position().y;
    v.mover.ExplodeMe();
    // The vehicle's own box gives way to those of its parts, which then fall as separate bodies.
    EXPECT_FALSE(v.root.GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(v.door.GetComponent<BoxCollider>()->Enabled());
    EXPECT_FALSE(v.door.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(Burnt(game, v));
    // The waypoint is still far ahead, so an unchanged position shows that the explosion stopped
    // the drive.
    const glm::vec3 stopped = v.root.GetTransform().Position();
    game.StepSeconds(0.5f);
    EXPECT_EQ(v.root.GetTransform().Position(), stopped);
    // Half a second of free fall at 9.81 covers about 1.2 units, well beyond the 0.5 asked for.
    EXPECT_LT(v.door.GetTransform().Position().y, doorHeight - 0.5f) << "the loose door falls";
    const ObjectId wreck = v.root.Id();
    // Together with the half second above this makes 3.9 s; the next step reaches 4.1 s, so the
    // two checks bracket a removal four seconds after the explosion.
    game.StepSeconds(3.4f);
    EXPECT_NE(Object::Find(wreck), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Object::Find(wreck), nullptr);
}

// afterFirst and afterSecond tell whether the vehicle is expected to have exploded after the first
// and the second rider's death.
struct RiderCase {
    const char* name;
    bool freezeRot;
    bool switchable;
    bool afterFirst;
    bool afterSecond;
};
void PrintTo(const RiderCase& c, std::ostream* os) {
    *os << c.name;
}
class Riders : public ::testing::TestWithParam<RiderCase> {};

TEST_P(Riders, ARidersDeathInACarrierMissionCountsTowardTheVehiclesEnd) {
    const RiderCase& c = GetParam();
    GameScene game;
    PlayMission(game, kCarrierMission);
    Vehicle v = AddVehicle(game, kStart, {kStart + glm::vec3(0, 0, 50)});
    v.mover.FreezeRot = c.freezeRot;
    v.mover.Switchable = c.switchable;
    // This part has a mesh collider and no box. It is added before the deaths so that the
    // explosion finds it among the vehicle's parts.
    GameObject& panel = AddMeshPart(game, v);
    Soldier first = AddRider(game, v);
    Soldier second = AddRider(game, v);
    Settle(game);
    // 120 is more than the full health of 100, so one call kills.
    first.ai.ApplyDamage(120, true);
    EXPECT_EQ(HasExploded(v), c.afterFirst);
    second.ai.ApplyDamage(120, true);
    EXPECT_EQ(HasExploded(v), c.afterSecond);
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 2)
        << "the riders count their own kills, the vehicle none";
    // The switchable vehicle does not explode, so its panel stays fixed and there is nothing to
    // check.
    if (c.afterSecond) {
        EXPECT_TRUE(panel.GetComponent<MeshCollider>()->Enabled()) << "a part without a box frees its mesh";
        EXPECT_FALSE(panel.GetComponent<Rigidbody>()->IsKinematic());
    }
}

// With two riders a plain vehicle explodes when the second dies, one with FreezeRot already at the
// first death, and a switchable one at neither.
INSTANTIATE_TEST_SUITE_P(Vehicles, Riders,
                         ::testing::Values(RiderCase{"Plain", false, false, false, true},
                                           RiderCase{"FreezeRot", true, false, true, true},
                                           RiderCase{"Switchable", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Vehicle, OutsideCarrierMissionsARidersDeathLeavesTheVehicleAlone) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Vehicle v = AddVehicle(game, kStart);
    // With this flag a single death would be enough in a carrier mission, so the mission alone
    // accounts for the vehicle surviving here.
    v.mover.FreezeRot = true;
    Soldier rider = AddRider(game, v);
    Settle(game);
    rider.ai.ApplyDamage(120, true);
    EXPECT_FALSE(HasExploded(v));
    // The death is not even counted, so it cannot add to a later one.
    EXPECT_EQ(v.mover.EnemyCount, 0);
}

struct FinishCase {
    const char* name;
    bool switchable;
    bool exploded;
};
void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.name;
}
class Finish : public ::testing::TestWithParam<FinishCase> {};

TEST_P(Finish, ReachingTheFinishEndsTheMissionInSuccessOnce) {
    GameScene game;
    PlayMission(game, kPlainMission);
    // Back and forth through the volume: a switchable vehicle jumps back to the start after the far end.
    Vehicle v = AddVehicle(game, kStart, {kStart, kStart + glm::vec3(0, 0, 12)});
    v.mover.Switchable = GetParam().switchable;
    v.mover.Speed = 10.0f;
    GameObject& finish = game.ActiveScene().CreateObject("FinishLine");
    finish.SetTag("Finish");
    finish.GetTransform().SetPosition(kStart + glm::vec3(0, 0, 6));
    BoxCollider& volume = finish.AddComponent<BoxCollider>();
    volume.SetSize({6, 4, 1});
    // As a trigger the volume reports the vehicle without blocking it.
    volume.SetTrigger(true);
    int frame = 0;
    // Stepping frame by frame stops right at the finish, which gives the delays below a known
    // start. The limit of 120 frames keeps a vehicle that misses the volume from looping forever;
    // the assertion after the loop then fails.
    while (!v.mover.Once && frame++ < 120) {
        game.Step();
    }
    ASSERT_TRUE(v.mover.Once);
    EXPECT_EQ(HasExploded(v), GetParam().exploded);
    // Kept for comparison: the switchable vehicle drives on and passes the volume again during the
    // wait, and that must not raise the count.
    const int count = v.mover.EnemyCount;
    EXPECT_EQ(count, GetParam().switchable ? 1 : 2);
    // Success comes with a delay of 3: the panel shows 1 + 3 seconds on.
    game.StepSeconds(3.8f);
    EXPECT_FALSE(IsCompleteShown(game));
    // The exploded wreck is gone 4 s after the finish; look at it before.
    EXPECT_EQ(v.mover.EnemyCount, count) << "a second entry does nothing";
    // 3.8 s and 4.2 s bracket the panel's arrival at 4 s. By now an exploded vehicle has been
    // removed, so v must not be used from here on.
    game.StepSeconds(0.4f);
    EXPECT_TRUE(IsCompleteShown(game));
    // A vehicle that blows up at the finish is not a kill.
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, Finish,
                         ::testing::Values(FinishCase{"Plain", false, true},
                                           FinishCase{"Switchable", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VehiclePath, DrivesFacingTheWaypointAndStopsAtTheLastUnlessLooped) {
    GameScene game;
    PlayMission(game, kPlainMission);
    const glm::vec3 first = kStart + glm::vec3(0, 0, 3);
    const glm::vec3 last = kStart + glm::vec3(4, 0, 3);
    // Both vehicles get the same route and differ only in NotLooped, so what they do at the last
    // waypoint comes down to that flag.
    Vehicle once = AddVehicle(game, kStart, {first, last});
    once.mover.NotLooped = true;
    Vehicle looped = AddVehicle(game, kStart, {first, last});
    game.Step();
    // One frame of 1/60 s at the starting speed of 2.
    EXPECT_NEAR(glm::distance(once.root.GetTransform().Position(), kStart), 2.0f / 60.0f, 1e-4f);
    EXPECT_GT(glm::dot(once.root.GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.999f);
    // A waypoint counts as reached from about 1 unit away, so the first, 3 units off, is passed
    // after 2 units or one second; by 1.2 s the vehicle is turning toward the second.
    game.StepSeconds(1.2f);
    EXPECT_EQ(once.mover.currentIndex, 1);
    EXPECT_GT(glm::dot(once.root.GetTransform().Forward(), glm::vec3(1, 0, 0)), 0.7f);
    // The last waypoint needs about 3.1 units more, some 2.6 s from the start. At 3.2 s the looped
    // vehicle is on its way back to the first and has not reached it yet, so its index is still 0;
    // a much longer wait would change that.
    game.StepSeconds(2.0f);
    EXPECT_FALSE(once.mover.CanRun);
    EXPECT_EQ(once.mover.currentIndex, 1);
    EXPECT_LT(glm::distance(once.root.GetTransform().Position(), last), 1.0f);
    EXPECT_TRUE(looped.mover.CanRun);
    EXPECT_EQ(looped.mover.currentIndex, 0) << "after the last waypoint the loop starts over";
}

// distanceLeft is how far from the waypoint the vehicle comes to rest.
struct OnePointCase {
    const char* name;
    bool switchable;
    float distanceLeft;
};
void PrintTo(const OnePointCase& c, std::ostream* os) {
    *os << c.name;
}
class OnePoint : public ::testing::TestWithParam<OnePointCase> {};

TEST_P(OnePoint, AVehicleWithOneWaypointStaysThere) {
    GameScene game;
    PlayMission(game, kPlainMission);
    const glm::vec3 point = kStart + glm::vec3(0, 0, 3);
    Vehicle v = AddVehicle(game, kStart, {point});
    v.mover.Switchable = GetParam().switchable;
    // 1.5 s at speed 2 is enough for the whole 3 units, so the vehicle has come to rest before its
    // position is taken.
    game.StepSeconds(1.5f);
    const glm::vec3 there = v.root.GetTransform().Position();
    game.StepSeconds(1.0f);
    EXPECT_EQ(v.root.GetTransform().Position(), there);
    EXPECT_EQ(v.mover.currentIndex, 0);
    // It stands still without having been stopped: CanRun stays set, unlike at the end of a route
    // with NotLooped.
    EXPECT_TRUE(v.mover.CanRun);
    // The tolerance of 0.04 allows for one frame's travel, 2/60 or about 0.033.
    EXPECT_NEAR(glm::distance(there, point), GetParam().distanceLeft, 0.04f);
}

// The plain vehicle halts on coming within 1 unit. The switchable one jumps to its first waypoint
// after the last, and here both are the same point, so it ends exactly there.
INSTANTIATE_TEST_SUITE_P(Vehicles, OnePoint,
                         ::testing::Values(OnePointCase{"Standing", false, 1.0f},
                                           OnePointCase{"Switchable", true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VehiclePath, FreezeRotMovesWithoutTurning) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Vehicle v = AddVehicle(game, kStart, {kStart + glm::vec3(10, 0, 0)});
    v.mover.FreezeRot = true;
    // Half a second at speed 2 moves it about 1 unit along x, while it must go on facing along z.
    game.StepSeconds(0.5f);
    EXPECT_GT(v.root.GetTransform().Position().x, kStart.x + 0.9f);
    EXPECT_GT(glm::dot(v.root.GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.9999f);
}

TEST(VehiclePath, WheelsAndRotorTurnByTheFrame) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Vehicle car = AddVehicle(game, kStart, {kStart + glm::vec3(0, 0, 50)});
    Vehicle heli = AddVehicle(game, kStart + glm::vec3(10, 0, 0), {kStart + glm::vec3(10, 0, 50)});
    Scene& scene = game.ActiveScene();
    Transform& wheel = scene.CreateObject("Wheel", &car.root.GetTransform()).GetTransform();
    Transform& rotor = scene.CreateObject("Rotor", &heli.root.GetTransform()).GetTransform();
    car.mover.Tyres.Add(wheel);
    car.mover.HasTyres = true;
    // A rotor goes into the same list as wheels; IsHeli makes it turn about y, where a car's
    // wheels turn about x.
    heli.mover.Tyres.Add(rotor);
    heli.mover.IsHeli = true;
    // Ten frames, whatever their length.
    game.Step(10, 1.0f / 30.0f);
    EXPECT_NEAR(wheel.LocalEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(rotor.LocalEulerAngles().y, 120.0f, 1e-3f);
}

}  // namespace
