/*
 * Covers the rifle mission's player: its setup from stored choices, the sway of the rig, firing
 * and reloading, and damage, death and healing. Each test plays the mission in a fresh scene and
 * acts on the FPS_Player either directly or by operation name. Results are read from its public
 * fields and from the objects it drives: the animator, the muzzle flash, the health bar and the
 * result panels. Shots are counted by the sounds the audio system recorded, so recording is
 * switched on before any shot that is to be counted.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Image.h"
#include "player/FPS_Player.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Reads the fill image of the panel, not the player's field, so a player holding the wrong image
// would show up here.
float Bar(MissionScene& game) {
    return game.Find("Canvas/Gp_Panel/HealthBar/Fill").GetComponent<Image>()->FillAmount();
}

// Counts the whole recording from its start, so later checks see a running total and not the shots
// since the last check.
int ShotSounds(MissionScene& game) {
    int count = 0;
    for (const auto& voice : game.Audio().Started()) {
        count += voice.clip == "rifle_shot" ? 1 : 0;
    }
    return count;
}

Transform& Bullet(MissionScene& game) {
    return game.ActiveScene().CreateObject("Shot").GetTransform();
}
}  // namespace

TEST(FPS_Player, TheStoredGunIsUsedAsIsAndTheArmsWearTheCharactersMaterial) {
    MissionScene game;
    // Stored gun 2 and character 1. The number is used directly as the index of Rifle0 to Rifle2,
    // unlike the sniper's, where stored gun 2 selects weapon 4.
    game.Play(MissionScene::kRifle, 2, 1);
    FPS_Player& rifle = game.Rifle();
    EXPECT_EQ(rifle.CurrentGun, 2);
    EXPECT_FALSE(game.IsShown("PlayerRig/RiffleGun/Guns/Rifle0"));
    EXPECT_FALSE(game.IsShown("PlayerRig/RiffleGun/Guns/Rifle1"));
    EXPECT_TRUE(game.IsShown("PlayerRig/RiffleGun/Guns/Rifle2"));
    EXPECT_EQ(rifle.GunObj.Get(), &game.Find("PlayerRig/RiffleGun/Guns/Rifle2"));
    EXPECT_EQ(rifle.Muzzle.Get(), &game.Find("PlayerRig/RiffleGun/Guns/Rifle2/Muzzle"));
    EXPECT_EQ(
        game.Find("PlayerRig/RiffleGun/Arms").GetComponent<SkinnedMeshRenderer>()->SharedMaterial()->Name(),
        "arms1");
    EXPECT_EQ(rifle.Fill.Get(), game.Manager().PlayerHealthFill.Get());
}

TEST(FPS_Player, TheRigSwaysTowardTheClampedHorizontalInputAndStaysPitchedUp) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    FPS_Player& rifle = game.Rifle();
    ScriptedInputSource& input = game.ScriptedInput();
    input.Press({900.0f, 500.0f}).NextFrame();
    game.Step();
    // 3 pixels of drag are 0.3 on "Mouse X"; 50 pixels would be 5, clamped to 1.
    float eased = 0.0f;
    for (const float drag : {3.0f, 50.0f, 50.0f}) {
        input.Drag({drag, 0.0f}).NextFrame();
        game.Step();
        // The clamped input is scaled by 100: 0.3 gives 30 and 1 gives 100.
        const float target = drag == 3.0f ? 30.0f : 100.0f;
        EXPECT_NEAR(rifle.angleH, target, 1e-3f);
        // Mirrors the easing: each frame closes a tenth of the gap per second. With 60 frames a
        // second the first step is 30 * 0.1 / 60 = 0.05, so three frames barely turn the rig.
        eased += (target - eased) * 0.1f * SceneHarness::kFrame;
        EXPECT_NEAR(rifle.TempH, eased, 1e-4f);
    }
    const glm::vec3 euler = game.Find("PlayerRig/RiffleGun").GetTransform().LocalEulerAngles();
    // A pitch of -18 degrees reads as 342.
    EXPECT_NEAR(euler.x, 342.0f, 1e-3f);
    EXPECT_NEAR(euler.y, eased, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // The script never releases the press, so the input falls to 0 because the pointer stands
    // still, not because it was lifted.
    input.NextFrame();
    game.Step();
    EXPECT_FLOAT_EQ(rifle.angleH, 0.0f) << "no drag, no input";
}

TEST(FPS_Player, EveryFifteenthShotReloadsAndTheMuzzleRestartsEachShot) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    FPS_Player& rifle = game.Rifle();
    game.Audio().SetRecording(true);
    rifle.ShootBullet();
    EXPECT_TRUE(rifle.Muzzle->ActiveSelf()) << "the first shot shows the flash";
    // Lets the flash play on for a moment; without it a playback time of 0 after the next shot
    // would not prove a restart.
    game.StepSeconds(0.05f);
    ParticleSystem& flash = *rifle.Muzzle->GetComponent<ParticleSystem>();
    EXPECT_GT(flash.PlaybackTime(), 0.0f);
    rifle.ShootBullet();
    EXPECT_FLOAT_EQ(flash.PlaybackTime(), 0.0f) << "a shown flash starts over";
    // Shots 3 to 14 go off without a frame between them, which leaves the count one short of the
    // reload.
    for (int shot = 3; shot <= 14; ++shot) {
        rifle.ShootBullet();
    }
    EXPECT_EQ(rifle.BulletCount, 14);
    EXPECT_FALSE(rifle.anim->GetTrigger("Reload"));
    rifle.ShootBullet();
    EXPECT_EQ(rifle.BulletCount, 0);
    // Read before the next frame, while the trigger is still set and the animator has not taken
    // it.
    EXPECT_TRUE(rifle.anim->GetTrigger("Reload"));
    EXPECT_EQ(ShotSounds(game), 15);
}

TEST(FPS_Player, HoldingFireShootsThroughTheAnimationAndReloadsWithTheMagazineInHand) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    FPS_Player& rifle = game.Rifle();
    game.Audio().SetRecording(true);
    // Goes through the operation name, as an event binding would, and not through the C++ method.
    game.Find("PlayerRig/RiffleGun").SendOperation("StartShooting", true);
    EXPECT_TRUE(rifle.anim->GetBool("Shot"));
    // The firing loop shoots every 0.12 s; the fifteenth shot starts the reload.
    bool magazineShown = false;
    // Fifteen shots at 0.12 s take about 1.8 s, or 108 frames; the cap of 150 ends the loop if the
    // firing never gets that far.
    for (int frame = 0; frame < 150 && ShotSounds(game) < 15; ++frame) {
        game.Step();
    }
    EXPECT_EQ(ShotSounds(game), 15);
    // The reload takes 1.5 s; the magazine is in hand from 0.3 s to 1.2 s into it.
    for (int frame = 0; frame < 84; ++frame) {
        game.Step();
        // Remembers any frame that showed the magazine, since it is hidden again by the time of
        // the check.
        magazineShown = magazineShown || game.IsShown("PlayerRig/RiffleGun/TempMag");
    }
    EXPECT_TRUE(magazineShown);
    EXPECT_FALSE(game.IsShown("PlayerRig/RiffleGun/TempMag"))
        << "the magazine goes back before the reload ends";
    EXPECT_EQ(ShotSounds(game), 15) << "no shot during the reload";
    // 1.4 s plus 0.3 s passes the end of the reload and leaves time for at least one more shot.
    game.StepSeconds(0.3f);
    EXPECT_GT(ShotSounds(game), 15) << "fire goes on after the reload while held";
    rifle.StartShooting(false);
    // Gives the animator two frames to leave the firing loop before the count is taken; the second
    // of waiting would otherwise hold about eight more shots.
    game.Step(2);
    const int shots = ShotSounds(game);
    game.StepSeconds(1.0f);
    EXPECT_EQ(ShotSounds(game), shots);
}

TEST(FPS_Player, BulletsKillOnTheSeventhHitAndEndTheMissionWhichStopsTheFire) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    FPS_Player& rifle = game.Rifle();
    rifle.StartShooting(true);
    for (int hit = 1; hit <= 6; ++hit) {
        rifle.ApplyDamage(15, Bullet(game));
    }
    // 100 - 6 * 15 = 10, so the player is still alive with a tenth of the bar.
    EXPECT_EQ(rifle.CurrentHealth, 10);
    EXPECT_NEAR(Bar(game), 0.10f, 1e-5f);
    EXPECT_TRUE(game.IsShown("PlayerRig/BloodDrip"));
    EXPECT_FALSE(rifle.DeadAlready);
    rifle.ApplyDamage(15, Bullet(game));
    EXPECT_TRUE(rifle.DeadAlready);
    EXPECT_FLOAT_EQ(Bar(game), 0.0f);
    // No frame has passed since the fatal hit, so the stop happens within the ApplyDamage call.
    EXPECT_FALSE(rifle.anim->GetBool("Shot")) << "the mission end stops the fire";
    rifle.ApplyDamage(15, Bullet(game));
    rifle.ApplyDamageZombie(10);
    // The seventh hit left 10 - 15 = -5. Health is not held at 0, and the two later hits change
    // nothing.
    EXPECT_EQ(rifle.CurrentHealth, -5);
    game.StepSeconds(2.5f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/failPanel"));
}

TEST(FPS_Player, TenBitesKillWithTheBarEmptyAfterTheTenth) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    FPS_Player& rifle = game.Rifle();
    for (int bite = 1; bite <= 9; ++bite) {
        rifle.ApplyDamageZombie(10);
    }
    EXPECT_EQ(rifle.CurrentHealth, 10);
    // A bite of 10 takes 0.1 off this bar, so health and bar reach 0 together. The
    // PlayerController's bar drops by 0.15 and is empty sooner.
    EXPECT_NEAR(Bar(game), 0.1f, 1e-5f);
    EXPECT_FALSE(rifle.DeadAlready);
    rifle.ApplyDamageZombie(10);
    EXPECT_TRUE(rifle.DeadAlready);
    EXPECT_NEAR(Bar(game), 0.0f, 1e-5f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/YouDiedPanel"));
    // A bite passes no bullet transform, so there is no place to show blood.
    EXPECT_FALSE(game.IsShown("PlayerRig/BloodDrip"));
}

TEST(FPS_Player, HealingStopsAtFullHealthAndLogsTheNewHealth) {
    struct Case {
        int damage;
        int health;
        float bar;
    };
    // 85 + 30 would be 115 and is held at 100; 50 + 30 = 80 stays below the limit.
    for (const Case& c : {Case{15, 100, 1.0f}, Case{50, 80, 0.8f}}) {
        MissionScene game;
        game.Play(MissionScene::kRifle);
        FPS_Player& rifle = game.Rifle();
        rifle.ApplyDamage(c.damage, Bullet(game));
        game.Find("PlayerRig/RiffleGun").SendOperation("IncreaseCurrentHealth", 30);
        EXPECT_EQ(rifle.CurrentHealth, c.health);
        EXPECT_NEAR(Bar(game), c.bar, 1e-5f);
        // The spaces are part of the expected text, and a count of 1 also rules out a second line
        // for the same healing.
        EXPECT_EQ(game.CountLog(std::to_string(c.health) + "        ....CurrentHealth"), 1);
    }
}
