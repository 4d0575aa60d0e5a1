/*
 * Fires enemy bullets into a running mission and checks the flight, the harm done to the player
 * and the effects left at the impact. A test starts a mission with Play, places a bullet with
 * Fire, steps the game and then reads health, panels and root objects. Fire runs no frame, so a
 * test can still change the mover's fields or take hold of the trail before the bullet moves.
 * After StepUntilGone has seen the bullet off, the reference from Fire must not be used again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/ProjectileMover.h"
#include "game/MyGameManager.h"
#include "platform/core/Mathf.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/Template.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A bullet as a soldier fires it: created at `from` with no rotation, then turned to look at `to`.
GameObject& Fire(MissionScene& game, glm::vec3 from, glm::vec3 to, const char* bullet = "EnemyBullet0") {
    // The std::string comes first because a literal and a const char* cannot be added;
    // EnemyBullet0 gives the key template:EnemyBullet0.
    auto original =
        game.GetEngine().Get<AssetRegistry>().Resolve<Template>(std::string("template:") + bullet);
    GameObject& copy = Instantiate(original, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.GetTransform().LookAt(to);
    return copy;
}

glm::vec3 Chest(MissionScene& game) {
    return game.Find("PlayerRig/EnemyTargets/Chest").GetTransform().Position();
}

// Steps until no bullet of that name is left, at most `seconds`.
void StepUntilGone(MissionScene& game, float seconds, const char* bullet = "EnemyBullet0") {
    // The frame limit keeps a bullet that hits nothing from hanging the test: 1.5 s allows 90
    // frames of 1/60 s. Running out of frames is not reported here, so callers have to check the
    // outcome themselves.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && game.CountRoots(bullet) > 0; ++frame) {
        game.Step();
    }
}

// The box is 1 deep and centred on the object, so its face lies 0.5 before `at`: a wall at z 48 is
// struck at 47.5. It is given no tag here, which the player-tag test depends on.
GameObject& Wall(MissionScene& game, glm::vec3 at, const char* name = "Wall") {
    GameObject& wall = game.ActiveScene().CreateObject(name);
    wall.GetTransform().SetPosition(at);
    wall.AddComponent<BoxCollider>().SetSize({4.0f, 4.0f, 1.0f});
    return wall;
}

TEST(ProjectileMover, TheMuzzleFlashShowsAlongTheBulletAndEachEndsOnItsOwnTime) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    const glm::vec3 from{0.0f, 50.0f, 0.0f};
    GameObject& bullet = Fire(game, from, from + glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(game.CountRoots("MuzzleFlash"), 0) << "the flash comes with the bullet's first frame";
    game.Step();
    GameObject* flash = game.FirstRoot("MuzzleFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetTransform().Position(), from);
    EXPECT_LT(glm::distance(flash->GetTransform().Forward(), bullet.GetTransform().Forward()), 1e-5f);
    game.StepSeconds(0.1f);
    EXPECT_EQ(game.CountRoots("MuzzleFlash"), 0) << "gone after its particle system's 0.1 s";

    // One frame and 0.1 s have already passed, so this reaches about 4.92 s, just short of the 5 s
    // life; the next 0.1 s goes past it.
    game.StepSeconds(4.8f);
    EXPECT_EQ(game.CountRoots("EnemyBullet0"), 1);
    game.StepSeconds(0.1f);
    EXPECT_EQ(game.CountRoots("EnemyBullet0"), 0) << "a bullet that strikes nothing lives 5 s";
}

TEST(ProjectileMover, BulletsFlyStraightAtTheirSpeedInThePhysicsStep) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    const glm::vec3 from{0.0f, 50.0f, 0.0f};
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.5f, 2.0f));
    GameObject& fast = Fire(game, from, from + direction, "EnemyBolt");
    GameObject& held = Fire(game, from + glm::vec3(0.0f, 10.0f, 0.0f), from + glm::vec3(0.0f, 10.0f, 1.0f));
    // Set before the first step, so the bullet has no chance to move and its position can be
    // compared exactly.
    held.GetComponent<ProjectileMover>()->speed = 0.0f;
    game.StepSeconds(1.0f);
    const glm::vec3 moved = fast.GetTransform().Position() - from;
    EXPECT_NEAR(glm::length(moved), 20.0f, 0.5f) << "the bolt flies at 20 a second";
    EXPECT_LT(glm::distance(glm::normalize(moved), direction), 1e-3f);
    EXPECT_EQ(held.GetTransform().Position(), from + glm::vec3(0.0f, 10.0f, 0.0f)) << "no speed, no flight";
}

TEST(ProjectileMover, ABulletOnAnAimingSniperWoundsHimShowsTheArrowAndLeavesItsImpact) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    // Set before the shot, since a sniper who is not aiming takes no harm. The hit costs 15 of 100
    // health, which leaves 85 and a bar at 0.85.
    game.Manager().PlayerIsAiming = true;
    const glm::vec3 chest = Chest(game);
    const glm::vec3 from = chest + glm::vec3(0.0f, 0.0f, 10.0f);
    Fire(game, from, chest);
    StepUntilGone(game, 1.5f);
    EXPECT_EQ(game.CountRoots("EnemyBullet0"), 0);
    PlayerController& pc = game.Character();
    EXPECT_EQ(pc.CurrentHealth, 85);
    EXPECT_NEAR(game.HealthBarFill(), 0.85f, 1e-5f);
    EXPECT_TRUE(game.IsShown("PlayerRig/BloodDrip"));
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/DirectionArrow/Arrow"));

    GameObject* impact = game.FirstRoot("BulletImpact");
    ASSERT_NE(impact, nullptr);
    const Transform& placed = impact->GetTransform();
    // The capsule's surface faces the shooter; the effect stands 0.05 off it, looking out along the normal.
    EXPECT_NEAR(placed.Position().z - chest.z, 0.45f, 0.05f);
    EXPECT_LT(glm::distance(placed.Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.05f);
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.CountRoots("BulletImpact"), 0) << "gone after its particle system's 0.5 s";
}

TEST(ProjectileMover, ASniperWhoIsNotAimingIsNotHurt) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    const glm::vec3 chest = Chest(game);
    Fire(game, chest + glm::vec3(0.0f, 0.0f, 10.0f), chest);
    StepUntilGone(game, 1.5f);
    EXPECT_EQ(game.Character().CurrentHealth, 100);
    EXPECT_FALSE(game.IsShown("PlayerRig/BloodDrip"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/DirectionArrow/Arrow"));
    // The impact shows that the bullet did strike, so the full health above is not the result of a
    // miss.
    EXPECT_EQ(game.CountRoots("BulletImpact"), 1) << "only the impact shows";
}

TEST(ProjectileMover, InARifleMissionTheRigIsHurtAimingOrNot) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    // PlayerIsAiming is left alone here because the hit counts without it, and the health is read
    // from Rifle() instead of Character().
    const glm::vec3 body = game.Find("PlayerRig/RiffleGun/Body").GetTransform().Position();
    Fire(game, body + glm::vec3(10.0f, 0.0f, 0.0f), body);
    StepUntilGone(game, 1.5f);
    EXPECT_EQ(game.Rifle().CurrentHealth, 85);
    EXPECT_NEAR(game.HealthBarFill(), 0.85f, 1e-5f);
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/DirectionArrow/Arrow")) << "the arrow is the sniper's";
}

TEST(ProjectileMover, OnlyWhatCarriesThePlayerTagIsHurt) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Manager().PlayerIsAiming = true;
    const glm::vec3 chest = Chest(game);
    // The near face is 3.5 from the chest, so the bullet is stopped after 6.5 of its 10 units.
    // Aiming is on so that the wall alone accounts for the unhurt sniper.
    Wall(game, chest + glm::vec3(0.0f, 0.0f, 3.0f));
    Fire(game, chest + glm::vec3(0.0f, 0.0f, 10.0f), chest);
    StepUntilGone(game, 1.5f);
    EXPECT_EQ(game.Character().CurrentHealth, 100);
    EXPECT_EQ(game.CountRoots("BulletImpact"), 1);
}

// One row of the table. useFirePointRotation wins over rotationOffset, which is why the fire point
// row sets both; a zero offset stands for no fixed turn and leaves the surface normal.
struct ImpactTurnCase {
    const char* what;
    bool useFirePointRotation;
    glm::vec3 rotationOffset;
};

TEST(ProjectileMover, TheImpactEffectTakesTheBulletsTurnAFixedTurnOrTheSurfaceNormal) {
    // A slanted shot, about (0.53, 0, 0.85), keeps the three answers apart: back along the shot is
    // (-0.53, 0, -0.85), the fixed turn gives (0.71, 0, 0.71) and the normal is (0, 0, -1).
    const glm::vec3 shot = glm::normalize(glm::vec3(5.0f, 0.0f, 8.0f));
    const ImpactTurnCase cases[] = {
        {"normal", false, glm::vec3(0.0f)},
        {"fire point", true, glm::vec3(0.0f, 45.0f, 0.0f)},
        {"fixed", false, glm::vec3(0.0f, 45.0f, 0.0f)},
    };
    for (const ImpactTurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        MissionScene game;
        game.Play(MissionScene::kSniper);
        const glm::vec3 target{0.0f, 60.0f, 47.5f};
        Wall(game, {0.0f, 60.0f, 48.0f});
        GameObject& bullet = Fire(game, target - shot * 9.0f, target);
        ProjectileMover& mover = *bullet.GetComponent<ProjectileMover>();
        mover.UseFirePointRotation = c.useFirePointRotation;
        mover.rotationOffset = c.rotationOffset;
        StepUntilGone(game, 1.5f);
        GameObject* impact = game.FirstRoot("BulletImpact");
        ASSERT_NE(impact, nullptr);
        const glm::vec3 forward = impact->GetTransform().Forward();
        const glm::vec3 expected = c.useFirePointRotation ? -shot
                                   : c.rotationOffset != glm::vec3(0.0f)
                                       ? Mathf::Euler(c.rotationOffset) * glm::vec3(0.0f, 0.0f, 1.0f)
                                       : glm::vec3(0.0f, 0.0f, -1.0f);
        EXPECT_LT(glm::distance(forward, expected), 1e-3f);
        EXPECT_NEAR(impact->GetTransform().Position().z, 47.5f - 0.05f, 0.02f)
            << "hitOffset along the normal";
    }
}

TEST(ProjectileMover, AtImpactTheTrailIsSetFreeStopsAndFadesOut) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    Wall(game, {0.0f, 60.0f, 10.0f});
    GameObject& bullet = Fire(game, {0.0f, 60.0f, 0.0f}, {0.0f, 60.0f, 10.0f});
    // Taken while the bullet still exists. The Ref turns false when its object is destroyed, which
    // is how the end of the trail is seen below.
    Ref<GameObject> trail(bullet.GetTransform().GetChild(0).GetGameObject());
    StepUntilGone(game, 1.5f);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(trail->ActiveInHierarchy());
    // Active but no longer emitting: the particles already out can fade instead of vanishing with
    // the bullet.
    EXPECT_FALSE(trail->GetComponent<ParticleSystem>()->IsEmitting());
    EXPECT_NEAR(trail->GetTransform().Position().z, 9.5f, 0.35f) << "left where the bullet struck";
    game.StepSeconds(0.25f);
    EXPECT_FALSE(trail) << "gone once its last particle has died";
}

TEST(ProjectileMover, ABulletMeetingTwoCollidersAtOnceMakesOneImpact) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    // Both walls fill the same space, so the bullet meets them together; the second contact must
    // not spawn another effect.
    Wall(game, {0.0f, 60.0f, 10.0f}, "WallA");
    Wall(game, {0.0f, 60.0f, 10.0f}, "WallB");
    Fire(game, {0.0f, 60.0f, 0.0f}, {0.0f, 60.0f, 10.0f});
    StepUntilGone(game, 1.5f);
    EXPECT_EQ(game.CountRoots("BulletImpact"), 1);
    // The streamed part is evaluated when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.LogLines().empty()) << game.LogLines().front();
}

}  // namespace
