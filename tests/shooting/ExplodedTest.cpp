/*
 * Sets off explosive props and checks what the blast leaves behind: burnt material, freed bodies,
 * dead figures, a reward or a destroyed object. Everything is placed first, then the scene is
 * settled, and then the prop is exploded directly or shot through the manager. A blast that kills
 * leaves its direction in the manager's Dirc, and the last test hands directions of that kind to
 * FlyNow to check how a skeleton is thrown. Timed removals are checked by object id just before
 * and just after they fall due.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/FPS_Player.h"
#include "shooting/Exploded.h"
#include "shooting/FlyMe.h"
#include "shooting/HitPart.h"
#include "shooting/ImpactEffect.h"
#include "support/ShootingRange.h"
#include "support/Wreckage.h"

using namespace vantage;
using namespace vantage::test;

namespace {
constexpr int kRifleMission = 5;

// A crate held in place by a kinematic body, as a soldier's limbs or a vehicle's parts are.
Rigidbody& AddCrate(GameScene& game, glm::vec3 position) {
    GameObject& crate = game.ActiveScene().CreateObject("Crate");
    crate.GetTransform().SetPosition(position);
    crate.AddComponent<BoxCollider>().SetSize(glm::vec3(0.5f));
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    return body;
}

// A prop counts as burnt when its renderer shares the scene's burnt material, so a material that
// merely looks alike would not pass.
bool Burnt(GameScene& game, Exploded& prop) {
    return prop.GetComponent<MeshRenderer>()->SharedMaterial() == BurntMaterial(game);
}

// justExploder is copied to the barrel's flag; kills is the outcome expected for the figure beside
// it.
struct BlastCase {
    const char* name;
    bool justExploder;
    bool kills;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages; without it the parameter would appear as raw bytes.
void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << c.name;
}
class Blast : public ::testing::TestWithParam<BlastCase> {};

TEST_P(Blast, ABarrelPushesLooseBodiesAndKillsTheFiguresItCatches) {
    GameScene game;
    PlayMission(game, kPlainMission);
    const glm::vec3 centre = OnRange(31.0f);
    Exploded& barrel = AddProp(game, centre);
    barrel.JustExploder = GetParam().justExploder;
    // Beside the barrel, and one just outside its reach of 5.
    Soldier near = AddSoldier(game, 30.0f, Zone::Body);
    near.root.GetTransform().SetPosition(centre + glm::vec3(2, -1, 0));
    Soldier far = AddSoldier(game, 30.0f, Zone::Body);
    far.root.GetTransform().SetPosition(centre + glm::vec3(-6, -1, 0));
    Rigidbody& crate = AddCrate(game, centre + glm::vec3(0, 0, 3));
    Settle(game);
    // Taken before the blast: a figure that dies turns, and his zones with him.
    const glm::vec3 towardBody = near.body.GetTransform().Position() - centre;
    // The checks follow without a step in between, so gravity has not yet changed the velocity the
    // blast gave the crate.
    barrel.ExplodeWithForce();
    EXPECT_TRUE(barrel.Exp->ActiveSelf());
    EXPECT_TRUE(Burnt(game, barrel));
    EXPECT_FALSE(crate.IsKinematic());
    // Strength 10 over a radius of 5 from 3 units, aimed from 3 below: 4 along (0, 3, 3) / |(0, 3, 3)|.
    const float along = 4.0f / std::sqrt(2.0f);
    // The strength falls off with distance: 10 * (1 - 3/5) = 4. Split equally over y and z, that
    // is about 2.83 on each axis.
    EXPECT_NEAR(crate.Velocity().z, along, 1e-3f);
    EXPECT_NEAR(crate.Velocity().y, along, 1e-3f);
    EXPECT_EQ(near.ai.CurrentHealth > 0, !GetParam().kills);
    EXPECT_EQ(near.root.ActiveSelf(), !GetParam().kills) << "a blast's victim gives way to a skeleton";
    EXPECT_EQ(far.ai.CurrentHealth, 100);
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, GetParam().kills ? 1 : 0);
    EXPECT_EQ(game.Manager().Dirc, GetParam().kills ? towardBody : glm::vec3(0.0f));
    // Longer than the two seconds after which a prop with a bomb is removed, so a barrel wrongly
    // put on that timer would be gone by now.
    game.StepSeconds(3.0f);
    EXPECT_TRUE(barrel.GetGameObject().ActiveSelf()) << "a barrel without a bomb stays, burnt";
}

// Both kinds burn and free the crate; with JustExploder set the figure beside the barrel lives and
// Dirc stays zero.
INSTANTIATE_TEST_SUITE_P(Props, Blast,
                         ::testing::Values(BlastCase{"Explosive", false, true},
                                           BlastCase{"JustExploder", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Prop, AShotOnAnExploderSetsItOffThroughTheDispatch) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Exploded& barrel = AddProp(game, OnRange(30.5f));
    Settle(game);
    AimAlongRange(game);
    // Aiming and releasing fires a real shot, so this covers the path from the trigger to the
    // prop, which the other tests skip by calling ExplodeWithForce.
    game.Manager().AimDown();
    game.Manager().OnReleaseTap();
    EXPECT_TRUE(barrel.Exp->ActiveSelf());
    EXPECT_TRUE(game.Effect(ImpactEffect::Wood).ActiveInHierarchy());
}

TEST(Prop, ABombIsHiddenAndThePropGoesTwoSecondsLater) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Exploded& prop = AddProp(game, OnRange(30.5f));
    GameObject& bomb = game.ActiveScene().CreateObject("Bomb", &prop.GetTransform());
    prop.Bomb = bomb;
    // Taken while the prop still exists: once it is destroyed the reference must not be used, but
    // the id can still be looked up.
    const ObjectId id = prop.GetGameObject().Id();
    prop.ExplodeWithForce();
    EXPECT_FALSE(bomb.ActiveSelf());
    // 1.9 s and then 2.1 s in total bracket the removal at two seconds.
    game.StepSeconds(1.9f);
    EXPECT_NE(Object::Find(id), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Object::Find(id), nullptr);
}

TEST(Prop, APowerUpShotTwiceRewardsOnceAndOnlyShowsItsEffectAgain) {
    GameScene game;
    // In a rifle mission the reward is the rifleman's health (elsewhere it revives zombie mode's prisoners).
    PlayMission(game, kRifleMission);
    FPS_Player& rifle = *game.Find("PlayerRig/RiffleGun").GetComponent<FPS_Player>();
    rifle.CurrentHealth = 50;
    Exploded& power = AddProp(game, OnRange(30.5f));
    power.JustPowerUp = true;
    // The crate is 2 units away and the soldier about 1.4, both nearer than the ones a barrel's
    // blast reaches, so distance cannot explain why they are left alone.
    Rigidbody& crate = AddCrate(game, OnRange(30.5f) + glm::vec3(0, 0, 2));
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Body);
    soldier.root.GetTransform().SetPosition(OnRange(30.5f) + glm::vec3(1, -1, 0));
    Settle(game);
    const ObjectId id = power.GetGameObject().Id();
    power.ExplodeWithForce();
    EXPECT_TRUE(power.Once);
    EXPECT_EQ(rifle.CurrentHealth, 80) << "30 health";
    EXPECT_FALSE(power.GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(crate.IsKinematic()) << "a power-up pushes nothing";
    EXPECT_EQ(soldier.ai.CurrentHealth, 100) << "nor hurts anyone";
    // Undo by hand what the first shot did to the effect and the renderer, so the second shot's
    // own changes can be seen: the effect comes back on, but the renderer is not hidden again.
    power.Exp->SetActive(false);
    power.GetComponent<MeshRenderer>()->SetEnabled(true);
    power.ExplodeWithForce();
    EXPECT_TRUE(power.Exp->ActiveSelf());
    EXPECT_TRUE(power.GetComponent<MeshRenderer>()->Enabled()) << "the second shot rewards nothing";
    EXPECT_EQ(rifle.CurrentHealth, 80);
    game.StepSeconds(2.1f);
    EXPECT_EQ(Object::Find(id), nullptr);
}

struct FlingCase {
    const char* name;
    glm::vec3 dirc;
    glm::vec3 impulse;
};
void PrintTo(const FlingCase& c, std::ostream* os) {
    *os << c.name;
}
class Fling : public ::testing::TestWithParam<FlingCase> {};

TEST_P(Fling, ASkeletonFliesAlongTheBlastAndAlwaysUp) {
    GameScene game;
    PlayMission(game, kPlainMission);
    GameObject& skeleton = game.ActiveScene().CreateObject("Skeleton");
    skeleton.GetTransform().SetPosition(OnRange(30.0f));
    skeleton.AddComponent<SphereCollider>();
    Rigidbody& body = skeleton.AddComponent<Rigidbody>();
    // A mass other than 1 tells an impulse from a velocity set directly: an impulse of 200 gives a
    // speed of 100.
    body.SetMass(2.0f);
    FlyMe& fly = skeleton.AddComponent<FlyMe>();
    fly.Rb = body;
    fly.FlyNow(GetParam().dirc);
    EXPECT_NEAR(glm::distance(body.Velocity(), GetParam().impulse / 2.0f), 0.0f, 1e-3f);
    const ObjectId id = skeleton.Id();
    // The skeleton is removed after five seconds: still there at 4.9, gone at 5.1.
    game.StepSeconds(4.9f);
    EXPECT_NE(Object::Find(id), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Object::Find(id), nullptr);
}

// The impulse is 20 times the direction in x and z, with a fixed 200 upward. For (1, -3, 2) that
// gives (20, 200, 40), so the downward -3 has no effect; a zero direction still throws the
// skeleton straight up.
INSTANTIATE_TEST_SUITE_P(Skeletons, Fling,
                         ::testing::Values(FlingCase{"NoBlastYet", {0, 0, 0}, {0, 200, 0}},
                                           FlingCase{"AlongTheBlast", {1, -3, 2}, {20, 200, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
