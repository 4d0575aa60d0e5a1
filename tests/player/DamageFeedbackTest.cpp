/*
 * Checks what a player sees when hurt: the arrow that points to the source of a hit and the
 * overlay that flashes on a zombie's bite. The tests play a mission, call the manager's damage
 * methods directly and then look at the scene objects under the game panel. Timed checks step the
 * scene by seconds to just before and just after the expected hiding. Health is read from
 * whichever player component the mission uses.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/core/Mathf.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"
#include "support/MissionScene.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

namespace {
const char* const kArrow = "Canvas/Gp_Panel/DirectionArrow/Arrow";

// The arrow's turn about the screen axis, -180..180, counter-clockwise positive.
float ArrowTurn(MissionScene& game) {
    // Euler angles may come back as 0..360; measuring the difference from 0 brings 315 to -45.
    return Mathf::DeltaAngle(0.0f,
                             game.Find("Canvas/Gp_Panel/DirectionArrow").GetTransform().LocalEulerAngles().z);
}

// Each call adds a new "Bullet" to the scene, so earlier sources stay in place and do not move
// with a later one.
Transform& Source(MissionScene& game, glm::vec3 at) {
    GameObject& bullet = game.ActiveScene().CreateObject("Bullet");
    bullet.GetTransform().SetPosition(at);
    return bullet.GetTransform();
}

// Counts entries that match as a whole; a journal line that only contains the text does not count.
int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

struct ArrowCase {
    glm::vec3 cameraEuler;
    glm::vec3 source;  // from the camera
    float turn;
};

TEST(DamageIndicator, TheArrowTurnsByTheWholeAngleClockwiseOnlyForSourcesOnTheRight) {
    // `source` is a world-space offset. With yaw 90 the camera looks along +x and its right is -z,
    // so {10, 0, -10} lies 45 degrees to the right and gives -45.
    const ArrowCase cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 0.0f},       // straight ahead: the rest rotation
        {{0, 0, 0}, {10, 0, 10}, -45.0f},    // ahead on the right: clockwise
        {{0, 0, 0}, {-10, 0, 10}, 45.0f},    // ahead on the left: counter-clockwise
        {{0, 0, 0}, {10, 0, -10}, -135.0f},  // behind on the right
        {{0, 0, 0}, {0, 0, -10}, 180.0f},    // straight behind: opposite to the rest direction
        {{0, 0, 0}, {0, 10, 0}, 90.0f},      // straight above: no right component, counter-clockwise
        {{0, 0, 0}, {0, 10, 10}, 45.0f},     // pitch counts
        {{0, 90, 0}, {10, 0, 0}, 0.0f},      // a camera turned to +x, source ahead of it
        {{0, 90, 0}, {10, 0, -10}, -45.0f},  // ... and to its right
    };
    MissionScene game;
    game.Play(MissionScene::kSniper);
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera yaw " << c.cameraEuler.y << ", source " << c.source.x
                                        << " " << c.source.y << " " << c.source.z);
        Transform& view = game.Find("MainCamera").GetTransform();
        // The camera stands away from the origin, so a direction taken from the source's position
        // alone, without subtracting the camera's, would fail.
        view.SetPosition({3.0f, 4.0f, 5.0f});
        view.SetEulerAngles(c.cameraEuler);
        game.Manager().DamageIndicator(Source(game, view.Position() + c.source));
        EXPECT_TRUE(game.IsShown(kArrow));
        // Compares the wrapped difference, because 180 and -180 are the same turn and either may
        // come back for a source straight behind.
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(c.turn, ArrowTurn(game))), 0.0f, 0.01f) << ArrowTurn(game);
    }
}

TEST(DamageIndicator, TheArrowHidesFourTenthsOfASecondAfterTheLastHit) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    MyGameManager& manager = game.Manager();
    manager.DamageIndicator(Source(game, {0, 0, 100}));
    game.StepSeconds(0.3f);
    EXPECT_TRUE(game.IsShown(kArrow));
    manager.DamageIndicator(Source(game, {0, 0, 100}));
    // Now 0.65 s after the first hit but 0.35 s after the second: a hide still pending from the
    // first hit would have run at 0.4 s.
    game.StepSeconds(0.35f);
    EXPECT_TRUE(game.IsShown(kArrow)) << "the second hit pushed the hiding back";
    // Brings the time since the second hit to 0.42 s, just past the 0.4 s limit.
    game.StepSeconds(0.07f);
    EXPECT_FALSE(game.IsShown(kArrow));
    // Calling the hide once more on a hidden arrow must leave it hidden, not toggle it.
    manager.OffBllodSplash();
    EXPECT_FALSE(game.IsShown(kArrow));
}

TEST(ZombieDamageEffect, ABiteHurtsTheMissionsPlayerAndRestartsTheOverlayUntilALateHide) {
    for (const int mission : {MissionScene::kSniper, MissionScene::kRifle}) {
        SCOPED_TRACE(mission);
        std::vector<std::string> journal;  // outlives the scene, whose end the recorder notes too
        MissionScene game;
        game.Play(mission);
        // The recorder sits on the overlay itself, so its OnEnable entries tell how often the
        // overlay was switched on.
        Recorder& overlay = game.Find("Canvas/Gp_Panel/ZombieAttackPng").AddComponent<Recorder>();
        overlay.journal = &journal;
        MyGameManager& manager = game.Manager();
        // The rifle mission keeps health in the FPS_Player component, the sniper mission in the
        // PlayerController.
        auto health = [&] {
            return mission == MissionScene::kRifle ? game.Rifle().CurrentHealth
                                                   : game.Character().CurrentHealth;
        };

        manager.ZombieDamageEffect();
        EXPECT_EQ(health(), 90);
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/ZombieAttackPng"));
        game.StepSeconds(0.3f);
        manager.ZombieDamageEffect();
        EXPECT_EQ(health(), 80);
        // The overlay is still showing when the second bite comes, so a second OnEnable means that
        // it was switched off and on again.
        EXPECT_EQ(Count(journal, "rec.OnEnable"), 2) << "each bite starts the overlay over";
        // 0.65 s after the first bite, whose own hide was due at 0.4 s; the overlay stays because
        // the second bite moved it.
        game.StepSeconds(0.35f);
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/ZombieAttackPng"));
        game.StepSeconds(0.07f);
        EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/ZombieAttackPng"));
    }
}

TEST(ZombieDamageEffect, BitesOnADeadPlayerStillFlashTheOverlay) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    // Ten bites of 10 use up the 100 health; the other two must not take it below 0.
    for (int bite = 0; bite < 12; ++bite) {
        game.Manager().ZombieDamageEffect();
    }
    EXPECT_EQ(game.Character().CurrentHealth, 0);
    EXPECT_TRUE(game.Character().DeadAlready);
    // Long enough for the pending 0.4 s hide to run, so the overlay seen below comes from the new
    // bite.
    game.StepSeconds(0.5f);
    game.Manager().ZombieDamageEffect();
    // ActiveSelf reads the overlay's own flag, which can be on although its parent panel is
    // hidden.
    EXPECT_TRUE(game.Find("Canvas/Gp_Panel/ZombieAttackPng").ActiveSelf()) << "under the panel the death hid";
}

}  // namespace
