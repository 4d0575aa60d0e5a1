/*
 * Covers the player of the sniper, bow and crossbow missions: which weapon a mission and the
 * stored gun select, how bullets and bites wound and kill, healing, and the operations that
 * animation clips call. Each test plays a mission in its own scene and calls the PlayerController
 * directly or by operation name. It then checks the controller's fields, the objects under the
 * character and the panels. The two kinds of death take different paths: a bullet ends the mission
 * in failure with one analytics report, while a bite shows its own panel and reports nothing.
 */
#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Scene.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The position in this list is the weapon number, CurrentGunNo, so the order must stay as it is.
// The bow and crossbow take 2 and 3, which moves the later guns up.
const char* const kWeapons[] = {"Gun0", "Gun1", "Bow", "CrossBow", "Gun2", "Gun3", "Gun4"};

// Counts over all reports of the scene so far, so a check for 1 also catches an event sent twice.
int Reports(MissionScene& game, AnalyticsEvent event) {
    int count = 0;
    for (const auto& r : game.AnalyticsReports().Reports()) {
        count += r.event == event ? 1 : 0;
    }
    return count;
}

// The one-shot sounds, leaving out the music.
std::vector<std::string> ClipsStarted(MissionScene& game) {
    std::vector<std::string> clips;
    for (const auto& voice : game.Audio().Started()) {
        if (voice.oneShot) {
            clips.push_back(voice.clip);
        }
    }
    return clips;
}

// Something for the blood to move to: the bullet in play.
Transform& Bullet(MissionScene& game, glm::vec3 at) {
    // The blood checks compare exact positions, so tests give each bullet a place of its own.
    GameObject& bullet = game.ActiveScene().CreateObject("Shot");
    bullet.GetTransform().SetPosition(at);
    return bullet.GetTransform();
}

struct WeaponCase {
    int mission;
    int storedGun;
    int weapon;
    const char* controller;
    float shadowYaw;
    float minimumFov;
};

TEST(PlayerController, TheMissionAndTheShopGunChooseTheWeaponItsStateMachineAndTheScope) {
    // In the sniper mission stored guns 0 and 1 keep their number, while 2 and 4 become weapons 4
    // and 6, past the bow and crossbow. The other two missions give weapons 3 and 2, which are not
    // the stored numbers 1 and 2 shifted in the same way.
    const WeaponCase cases[] = {
        {MissionScene::kSniper, 0, 0, "sniper", 105.0f, 20.0f},
        {MissionScene::kSniper, 1, 1, "sniper", 105.0f, 15.0f},
        {MissionScene::kSniper, 2, 4, "sniper", 105.0f, 10.0f},
        {MissionScene::kSniper, 4, 6, "sniper", 105.0f, 8.0f},
        {MissionScene::kCrossBow, 1, 3, "sniper", 105.0f, 25.0f},
        {MissionScene::kBow, 2, 2, "bow", 40.0f, 30.0f},
    };
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", stored gun " + std::to_string(c.storedGun));
        MissionScene game;
        game.Play(c.mission, c.storedGun);
        PlayerController& pc = game.Character();
        EXPECT_EQ(pc.CurrentGunNo, c.weapon);
        // Checks all seven weapons, so one left showing beside the chosen one fails as well.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(game.IsShown(std::string("PlayerRig/Char0/Guns/") + kWeapons[i]), i == c.weapon)
                << kWeapons[i];
        }
        const std::string chosen = std::string("PlayerRig/Char0/Guns/") + kWeapons[c.weapon];
        EXPECT_EQ(pc.GunObj.Get(), &game.Find(chosen));
        EXPECT_EQ(pc.Muzzle.Get(), &game.Find(chosen + "/Muzzle"));
        EXPECT_EQ(pc.SpawnPoint.Get(), &game.Find(chosen + "/SpawnPoint"));
        EXPECT_EQ(pc.GunShotClip->name, c.weapon == 2 || c.weapon == 3 ? "bow_release" : "shot");
        EXPECT_EQ(pc.ReloadClip->name, "reload");
        EXPECT_EQ(pc.Anim->Controller()->Name(), c.controller);
        EXPECT_NEAR(game.Find("PlayerRig/Char0/Shadow").GetTransform().LocalEulerAngles().y, c.shadowYaw,
                    1e-3f);
        EXPECT_FLOAT_EQ(game.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>()->minimumFOV,
                        c.minimumFov);
        // The controller must hold the very image the manager holds, or hits would move a bar that
        // nobody sees.
        EXPECT_EQ(pc.Fill.Get(), game.Manager().PlayerHealthFill.Get());
    }
}

TEST(PlayerController, AWeaponNumberWithNoRecordHidesEveryWeaponAndLeavesTheScopeAlone) {
    MissionScene game;
    game.Play(MissionScene::kSniper, 1);
    PlayerController& pc = game.Character();
    // Wipes what Play set up, so a gun or scope found afterwards could only come from this SetGun
    // call.
    pc.GunObj = nullptr;
    pc.MinFov = 0;
    // The records are numbered 0 to 6, so 7 is the first number without one.
    pc.CurrentGunNo = 7;
    pc.SetGun();
    for (const char* weapon : kWeapons) {
        EXPECT_FALSE(game.IsShown(std::string("PlayerRig/Char0/Guns/") + weapon)) << weapon;
    }
    EXPECT_FALSE(game.Character().GunObj);
    EXPECT_EQ(game.Character().MinFov, 0);
    // 15 is what stored gun 1 set at the start. It must survive, although MinFov is 0 when SetGun
    // runs.
    EXPECT_FLOAT_EQ(game.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>()->minimumFOV, 15.0f)
        << "a scope narrowed to 0 degrees would show nothing";
    EXPECT_EQ(game.CountLog("no weapon record 7 of 7"), 1);
}

TEST(PlayerController, SixBulletsWoundTheSeventhKillsAndTheMissionEndsInFailureOnce) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    PlayerController& pc = game.Character();
    GameObject& blood = game.Find("PlayerRig/BloodDrip");
    for (int hit = 1; hit <= 6; ++hit) {
        // z carries the number of the hit, so the blood's final position tells which bullet moved
        // it last.
        pc.ApplyDamage(15, Bullet(game, {1.0f, 2.0f, static_cast<float>(hit)}));
        EXPECT_TRUE(pc.Anim->GetTrigger("GotHit")) << hit;
        // Frames pass between hits, so the state machine gets its turn between one trigger and the
        // next.
        game.Step(2);
    }
    EXPECT_EQ(pc.CurrentHealth, 10);
    EXPECT_NEAR(game.HealthBarFill(), 0.10f, 1e-5f);
    EXPECT_TRUE(blood.ActiveSelf());
    EXPECT_EQ(blood.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 6.0f))
        << "the blood shows where the bullet is";
    EXPECT_FALSE(pc.DeadAlready);

    pc.ApplyDamage(15, Bullet(game, {0.0f, 0.0f, 7.0f}));
    EXPECT_TRUE(pc.DeadAlready);
    EXPECT_TRUE(pc.Anim->GetTrigger("Dead"));
    EXPECT_FLOAT_EQ(game.HealthBarFill(), 0.0f);

    // Health is already -5. Neither this bullet nor the bite may lower it, move the blood or end
    // the mission again.
    pc.ApplyDamage(15, Bullet(game, {9.0f, 9.0f, 9.0f}));
    pc.ApplyDamageZombie(10);
    EXPECT_EQ(pc.CurrentHealth, -5) << "nothing reaches a dead player";
    EXPECT_EQ(blood.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 7.0f));
    EXPECT_FALSE(game.IsShown("Canvas/Result/YouDiedPanel"));

    // The fail panel is expected after a delay; by then the single report shows that the later
    // hits did not repeat the mission end.
    game.StepSeconds(3.5f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/failPanel"));
    EXPECT_EQ(Reports(game, AnalyticsEvent::LevelFailed), 1);
}

TEST(PlayerController, TheBarDropsAFixedStepPerHitAndAHitToExactlyNothingKills) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    PlayerController& pc = game.Character();
    // Health loses the full 40, but the bar loses 0.15 per hit, whatever the damage: 0.85, then
    // 0.70 after a bite of 25.
    pc.ApplyDamage(40, Bullet(game, {}));
    EXPECT_EQ(pc.CurrentHealth, 60);
    EXPECT_NEAR(game.HealthBarFill(), 0.85f, 1e-5f) << "the bar does not follow the damage";
    pc.ApplyDamageZombie(25);
    EXPECT_NEAR(game.HealthBarFill(), 0.70f, 1e-5f);
    // 60 - 25 - 35 is exactly 0, which pins the limit: a player with 0 health is dead, not only
    // one below it.
    pc.ApplyDamage(35, Bullet(game, {}));
    EXPECT_EQ(pc.CurrentHealth, 0);
    EXPECT_TRUE(pc.DeadAlready);
}

TEST(PlayerController, TenBitesKillThroughTheZombieDeathAndNotTheMissionEnd) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    PlayerController& pc = game.Character();
    for (int bite = 1; bite <= 9; ++bite) {
        pc.ApplyDamageZombie(10);
        EXPECT_FALSE(pc.DeadAlready) << bite;
        // 7 * 0.15 = 1.05, so the bar is held at 0 here while the health is still 30.
        if (bite == 7) {
            EXPECT_FLOAT_EQ(game.HealthBarFill(), 0.0f) << "empty after the seventh bite";
        }
    }
    EXPECT_FALSE(game.Find("PlayerRig/BloodDrip").ActiveSelf()) << "bites leave no blood at a bullet";
    pc.ApplyDamageZombie(10);
    EXPECT_TRUE(pc.DeadAlready);
    EXPECT_TRUE(pc.Anim->GetTrigger("Dead"));
    EXPECT_TRUE(game.IsShown("Canvas/Result/YouDiedPanel"));
    // Longer than the 3.5 s within which a bullet's death shows the fail panel, so its absence is
    // not just a matter of waiting.
    game.StepSeconds(4.0f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/failPanel"));
    EXPECT_EQ(Reports(game, AnalyticsEvent::LevelFailed), 0);
}

TEST(PlayerController, HealingHasNoCapButTheBarStopsFull) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    PlayerController& pc = game.Character();
    pc.ApplyDamage(50, Bullet(game, {}));
    // The hit of 50 left the bar at 0.85. Healing sets it from the health instead, 70 / 100 =
    // 0.70, so it goes down although the health goes up.
    pc.IncreaseCurrentHealth(20);
    EXPECT_EQ(pc.CurrentHealth, 70);
    EXPECT_NEAR(game.HealthBarFill(), 0.70f, 1e-5f);
    // Health passes 100 and reaches 130; only the bar stops, at 1. The rifle's player is held at
    // 100 instead.
    pc.IncreaseCurrentHealth(60);
    EXPECT_EQ(pc.CurrentHealth, 130);
    EXPECT_FLOAT_EQ(game.HealthBarFill(), 1.0f);
}

TEST(PlayerController, ClipOperationsShowTheMuzzleOrArrowAndPlayTheWeaponsSounds) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Audio().SetRecording(true);
    PlayerController& pc = game.Character();
    GameObject& character = game.Find("PlayerRig/Char0");
    GameObject& muzzle = *pc.Muzzle;

    // Called while the muzzle is hidden: it plays the weapon's shot clip but shows nothing, unlike
    // PlayGunShot just below.
    character.SendOperation("PlayArrowSound");
    EXPECT_FALSE(muzzle.ActiveSelf());
    character.SendOperation("PlayGunShot");
    EXPECT_TRUE(muzzle.ActiveSelf());
    character.SendOperation("DeActiveArrow");
    EXPECT_FALSE(muzzle.ActiveSelf());
    character.SendOperation("ActiveArrow");
    EXPECT_TRUE(muzzle.ActiveSelf());
    character.SendOperation("PlayFootSteps");
    character.SendOperation("PlayGunReload");
    // The first "shot" comes from PlayArrowSound and the second from PlayGunShot; the two muzzle
    // operations add no sound.
    EXPECT_EQ(ClipsStarted(game), (std::vector<std::string>{"shot", "shot", "footstep", "reload"}));

    character.SendOperation("DeActiveArrow");
    // GetSpawnPoint does more than return a position: it also shows the muzzle, which is why the
    // muzzle is hidden before each of the two calls.
    EXPECT_EQ(pc.GetSpawnPoint(),
              game.Find("PlayerRig/Char0/Guns/Gun0/SpawnPoint").GetTransform().Position());
    EXPECT_TRUE(muzzle.ActiveSelf()) << "each call shows the flash";
    character.SendOperation("DeActiveArrow");
    pc.GetSpawnPoint();
    EXPECT_TRUE(muzzle.ActiveSelf());

    character.SendOperation("StartShoot", true);
    EXPECT_TRUE(pc.Anim->GetBool("Shoot"));
    character.SendOperation("StartShoot", false);
    EXPECT_FALSE(pc.Anim->GetBool("Shoot"));
}

TEST(PlayerController, TheSniperStateMachineFlashesAndSoundsEachShot) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    game.Audio().SetRecording(true);
    PlayerController& pc = game.Character();
    // Only the trigger is set here. The flash and both sounds have to come from the operations
    // that the animation calls as it plays.
    pc.Anim->SetTrigger("Shot");
    game.Step(2);
    EXPECT_TRUE(pc.Muzzle->ActiveSelf());
    game.StepSeconds(0.5f);
    // The exact list shows one shot and one reload, so an event firing twice would fail too.
    EXPECT_EQ(ClipsStarted(game), (std::vector<std::string>{"shot", "reload"}));
}

TEST(PlayerController, WithoutASoundManagerTheSoundOperationsDoNothing) {
    MissionScene game;
    game.Play(MissionScene::kSniper);
    Destroy(game.Find("Sound"));
    game.Step();
    // Drops what the start and the removal may have logged, so the check at the end sees only
    // lines from the four operations.
    game.ClearLog();
    GameObject& character = game.Find("PlayerRig/Char0");
    for (const char* op : {"PlayGunShot", "PlayArrowSound", "PlayFootSteps", "PlayGunReload"}) {
        character.SendOperation(op);
    }
    // The missing sound manager must not keep PlayGunShot from showing the flash.
    EXPECT_TRUE(game.Character().Muzzle->ActiveSelf());
    // front() is evaluated only when the check fails, that is, when there is a line to show.
    EXPECT_TRUE(game.LogLines().empty()) << game.LogLines().front();
}

}  // namespace
