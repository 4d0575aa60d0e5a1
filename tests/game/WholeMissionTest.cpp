/*
 * Plays whole missions through the player's touch controls, from the first shot to the result
 * panel, and checks what each leaves behind: health, cash, stored progress, analytics reports and
 * haptics. Player turns, aims and shoots at a hit zone, while the MissionScene steps time and
 * gives access to figures, panels and records. The outcome comes through the game's own chain of
 * hits, kills and delays, so the tests mostly step until something happens, under a cap on frames.
 * They cover sniper, rifle, barrel, carrier, walking and escaping-boss missions, with success and
 * failure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Time.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"
#include "shooting/ObjectMoverAI.h"
#include "support/MissionScene.h"
#include "support/Player.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// The figure may be a path below the mission, such as "Group0/Soldier0". The zone must exist as a
// child, because the result of FindChild is used without a check.
Transform& HitZone(MissionScene& game, const std::string& figure, const char* zone) {
    return game.FigureObject(figure).FindChild(zone)->GetTransform();
}

// Takes away the part of the offset that runs along the line and measures what is left. For the
// point (3, 4, 0) and a line along x from the origin, the part along it is 3 and the distance 4.
// The two ends must differ, or there is no direction to normalize.
float DistanceFromLine(glm::vec3 point, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = glm::normalize(to - from);
    const glm::vec3 off = point - from;
    return glm::length(off - along * glm::dot(off, along));
}

bool ShowsResult(MissionScene& game, const char* panel) {
    return game.IsShown(std::string("Canvas/Result/") + panel);
}

// Steps until the panel shows (slow motion stretches game time), at most `seconds` of frames.
bool StepUntilShown(MissionScene& game, const char* panel, float seconds) {
    // The limit counts frames at 60 a second, not game time, so slow motion does not use it up
    // faster. The panel is checked before each step, so one already up costs no frame, and once
    // more after the loop, so one that appears in the last step still counts.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (ShowsResult(game, panel)) {
            return true;
        }
        game.Step();
    }
    return ShowsResult(game, panel);
}

// Keeps the event and level of each report in order. Comparing the whole list catches a repeated,
// missing or misplaced report, which a search for one event would not.
std::vector<std::pair<AnalyticsEvent, int>> Reports(MissionScene& game) {
    std::vector<std::pair<AnalyticsEvent, int>> reports;
    for (const auto& r : game.AnalyticsReports().Reports()) {
        reports.emplace_back(r.event, r.level);
    }
    return reports;
}

TEST(WholeMission, ASniperMissionFromTheFirstShotToTheNextMission) {
    MissionScene game;
    game.Play(0);
    Player player(game);
    PlayerController& me = game.Character();
    AiController& first = game.Figure("Soldier0");
    AiController& second = game.Figure("Soldier1");
    AiController& civilian = game.Figure("Civilian");
    // The sums further down build on a start of 10. A missing key reads as 10 too, so this holds
    // before anything has been saved.
    ASSERT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);

    player.Shoot(HitZone(game, "Soldier0", "Body"));
    EXPECT_EQ(first.CurrentHealth, 40) << "a body shot of a sniper gun";
    EXPECT_TRUE(first.GetComponent<Animator>()->GetBool("Shoot")) << "the shot alerted the soldiers";
    EXPECT_TRUE(second.GetComponent<Animator>()->GetBool("Shoot"));

    const int health = me.CurrentHealth;
    const int bulletsBefore = game.CountRoots("BulletImpact");
    game.StepSeconds(3.0f);
    // A shot may be in flight or have struck already when the three seconds are over, so bullets
    // and impacts are added up.
    EXPECT_GT(
        game.CountRoots("BulletImpact") + game.CountRoots("EnemyBullet0") + game.CountRoots("EnemyBullet1"),
        bulletsBefore)
        << "the soldiers fire through their animation";
    EXPECT_EQ(me.CurrentHealth, health) << "their bullets do not wound while the scope is down";

    player.Shoot(HitZone(game, "Soldier0", "Head"));
    EXPECT_LE(first.CurrentHealth, 0);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "1 / 2");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 20) << "a head shot pays 10";
    EXPECT_EQ(game.CountRoots("ActionBullet"), 0) << "not the last enemy: no bullet camera";

    // Aiming long at the second soldier lets his bullets in.
    player.TurnToward(HitZone(game, "Soldier1", "Body"));
    player.PressAim();
    game.StepSeconds(3.0f);
    EXPECT_LT(me.CurrentHealth, health) << "bullets wound while the scope is up";
    EXPECT_GT(me.CurrentHealth, 0);
    player.DragOnto(HitZone(game, "Soldier1", "Body"));
    player.Lift();
    EXPECT_EQ(second.CurrentHealth, 40);
    game.StepSeconds(1.1f);

    // The shot is made in single moves, and the checks follow the lift with no step of their own
    // between, to catch the moment when the bullet is under way and the target still has its
    // health.
    player.TurnToward(HitZone(game, "Soldier1", "Head"));
    player.PressAim();
    player.DragOnto(HitZone(game, "Soldier1", "Head"));
    player.Lift();
    EXPECT_EQ(game.CountRoots("ActionBullet"), 1)
        << "the head shot on the last enemy rides the bullet camera";
    EXPECT_EQ(second.CurrentHealth, 40) << "the hit waits for the bullet's arrival";
    float slowest = 1.0f;
    // Ends with the frame in which the hit lands, or after 600 frames. The lowest time scale is
    // gathered along the way because normal speed is back by the time the result shows.
    for (int frame = 0; frame < 600 && second.CurrentHealth > 0; ++frame) {
        game.Step();
        slowest = std::min(slowest, Time::TimeScale());
    }
    EXPECT_LE(second.CurrentHealth, 0) << "the arrival kills";
    EXPECT_LT(slowest, 1.0f) << "the flight ran in slow motion";
    // An assertion, not an expectation: the cash, progress and reports below mean nothing without
    // the success.
    ASSERT_TRUE(StepUntilShown(game, "completePanel", 20.0f));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(civilian.CurrentHealth, 100);

    game.StepSeconds(1.5f);
    // The start's 10, twice 10 for the heads and 50 for the success make 80.
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 80) << "10, two head shots and the success";
    // The stored mission counts from 0, so 1 is the second mission, while the key "Level1" names
    // the first one, just finished.
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 1);
    EXPECT_EQ(StoredSettings::GetInt("Level1", 0), 1);
    // The completion is expected with level 2, one above the level of the start; a failure keeps
    // the start's level, as the next test shows.
    EXPECT_EQ(Reports(game), (std::vector<std::pair<AnalyticsEvent, int>>{
                                 {AnalyticsEvent::LevelStarted, 1}, {AnalyticsEvent::LevelCompleted, 2}}));
    EXPECT_EQ(game.HapticsPlayed().Played().back(), HapticPreset::Success);

    // Nothing presses the menu's play button after this, so the mission found below was set up by
    // the reload alone.
    game.Manager().ResetMission();
    game.StepSeconds(1.1f);
    game.StepSeconds(2.0f);
    EXPECT_TRUE(game.IsShown("Missions/M1")) << "the reload went straight into the next mission";
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/MissionNoTxt"), "Task No 2");
    EXPECT_EQ(game.AnalyticsReports().Reports().back().level, 2);
}

TEST(WholeMission, TheFailureRoadWhenThePlayerDies) {
    MissionScene game;
    game.Play(0);
    Player player(game);
    player.Shoot(HitZone(game, "Soldier0", "Body"));
    player.TurnToward(HitZone(game, "Soldier1", "Body"));
    player.PressAim();
    PlayerController& me = game.Character();
    // At most one minute with the scope held up, the state in which the soldiers' bullets wound.
    for (int frame = 0; frame < 60 * 60 && !me.DeadAlready; ++frame) {
        game.Step();
    }
    ASSERT_TRUE(me.DeadAlready) << "held in the soldiers' fire, the player dies";
    EXPECT_EQ(me.CurrentHealth <= 0, true);
    game.StepSeconds(1.1f);
    ASSERT_TRUE(game.IsShown("MainCamera/FailCamera")) << "the failure camera takes over";
    const Transform& flier = game.Find("MainCamera/FailCamera").GetTransform();
    const glm::vec3 view = game.Find("MainCamera").GetTransform().Position();
    const glm::vec3 goal = game.Find("Missions/M0/FailView").GetTransform().Position();
    // A copy, whereas flier is a reference that follows the moving camera. The camera may have
    // left the player's view by now, so the check asks only that it be on the line to the goal.
    const glm::vec3 start = flier.Position();
    EXPECT_LT(DistanceFromLine(start, view, goal), 0.05f)
        << "it leaves from the player's view for the mission's";
    game.StepSeconds(0.5f);
    // Half a second at 6 units a second is 3 units.
    EXPECT_NEAR(glm::distance(flier.Position(), start), 3.0f, 0.1f) << "and flies at 6 units a second";
    ASSERT_TRUE(StepUntilShown(game, "failPanel", 3.0f));
    // The panel may appear before the flight is over, so this steps on until the camera has
    // reached its goal, for ten seconds at most.
    for (int frame = 0; frame < 60 * 10 && glm::distance(flier.Position(), goal) > 0.001f; ++frame) {
        game.Step();
    }
    EXPECT_LT(glm::distance(flier.Position(), goal), 0.001f) << "it stops at the mission's failure view";
    for (const char* soldier : {"Soldier0", "Soldier1"}) {
        const glm::vec3 seen = game.Find("MainCamera/FailCamera")
                                   .GetComponent<Camera>()
                                   ->WorldToScreenPoint(HitZone(game, soldier, "Body").Position());
        // The depth must be positive too: a point behind the camera can project into the screen's
        // rectangle and would pass on x and y alone.
        EXPECT_TRUE(seen.z > 0.0f && seen.x > 0.0f && seen.x < static_cast<float>(Screen::Width()) &&
                    seen.y > 0.0f && seen.y < static_cast<float>(Screen::Height()))
            << soldier << " is in its view there, at " << seen.x << ", " << seen.y;
    }
    EXPECT_FALSE(ShowsResult(game, "completePanel"));
    game.StepSeconds(1.1f);
    // The full list also shows that the failure was reported once and that no completion came with
    // it.
    EXPECT_EQ(Reports(game), (std::vector<std::pair<AnalyticsEvent, int>>{{AnalyticsEvent::LevelStarted, 1},
                                                                          {AnalyticsEvent::LevelFailed, 1}}));
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 0);
    EXPECT_FALSE(StoredSettings::HasKey("Level1"));
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    EXPECT_EQ(game.HapticsPlayed().Played().back(), HapticPreset::Warning);
}

TEST(WholeMission, ARifleMissionFiresWhileHeldReloadsAndHurtsTheRiflemanAnyway) {
    MissionScene game;
    game.Play(MissionScene::kRifle);
    Player player(game);
    FPS_Player& rifle = game.Rifle();
    AiController& soldier = game.Figure("Soldier0");

    // The rifle fires as soon as the finger is down, so the aim comes first.
    player.TurnToward(HitZone(game, "Soldier0", "Body"), 0.05f);
    game.StepSeconds(0.5f);
    ASSERT_TRUE(player.OnTarget(HitZone(game, "Soldier0", "Body")));
    player.PressAim();
    // Waits for the first shot only, since firing runs through an animation clip and need not come
    // in the frame of the press.
    for (int frame = 0; frame < 60 && rifle.BulletCount == 0; ++frame) {
        game.Step();
    }
    ASSERT_EQ(rifle.BulletCount, 1) << "holding the aim area fires through the rig's firing clip";
    EXPECT_EQ(soldier.CurrentHealth, 73) << "a rifle body shot";
    // BulletCount rises with each shot and returns to 0 when the magazine is empty. The 15th shot
    // shows up as that 0, so the highest number seen between frames is 14.
    int shotsBeforeReload = 1;
    for (int frame = 0; frame < 600 && rifle.BulletCount != 0; ++frame) {
        game.Step();
        shotsBeforeReload = std::max(shotsBeforeReload, rifle.BulletCount);
    }
    ASSERT_EQ(rifle.BulletCount, 0) << "the magazine count starts over";
    EXPECT_EQ(shotsBeforeReload, 14) << "the 15th shot empties the magazine";
    // Two more frames give the animator time to enter the reload state.
    game.Step(2);
    EXPECT_TRUE(rifle.anim->IsInState("Reload")) << "the 15th shot reloads";
    EXPECT_EQ(game.CountRoots("ActionBullet"), 0) << "rifle missions have no bullet camera";
    player.Lift();
    // Taken after the finger is lifted, so any later change in the count would be a shot nobody
    // asked for.
    const int shots = rifle.BulletCount;
    const int health = rifle.CurrentHealth;
    game.StepSeconds(4.0f);
    EXPECT_EQ(rifle.BulletCount, shots) << "lifting the finger stops the fire";
    // Unlike the sniper mission, where lowering the scope keeps the soldiers' bullets from
    // wounding.
    EXPECT_LT(rifle.CurrentHealth, health) << "the enemy's bullets hurt the rifleman with the scope down";
    EXPECT_EQ(game.CountRoots("ActionBullet"), 0);
}

TEST(WholeMission, ABarrelBesideTwoSoldiersKillsBothAndEndsTheMission) {
    MissionScene game;
    game.Play(MissionScene::kBarrel);
    Player player(game);
    AiController& left = game.Figure("Soldier0");
    AiController& right = game.Figure("Soldier1");
    // Aims at the barrel itself, which is not a soldier's hit zone, so both deaths must come from
    // the blast.
    player.Shoot(game.FigureObject("Barrel").GetTransform());
    EXPECT_LE(left.CurrentHealth, 0);
    EXPECT_LE(right.CurrentHealth, 0);
    EXPECT_FALSE(game.FigureObject("Soldier0").ActiveSelf()) << "blown away, not fallen";
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "2 / 2");
    EXPECT_TRUE(game.IsShown("Missions/M" + std::to_string(MissionScene::kBarrel) + "/Barrel/Blast"));
    ASSERT_TRUE(StepUntilShown(game, "completePanel", 4.0f));
    // The 10 at the start and 50 for the success; two head shots would have made it 80.
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 60) << "the success pays; a blast pays no head shots";
}

TEST(WholeMission, OnACarrierThePlayerRidesTheTruckAndTheRidersBlowUpTheirJeep) {
    MissionScene game;
    game.Play(MissionScene::kCarrier);
    Player player(game);
    const std::string mission = "Missions/M" + std::to_string(MissionScene::kCarrier);
    Transform& rig = game.Manager().Player->GetTransform();
    Transform& truck = game.Find(mission + "/Carrier").GetTransform();
    // The rig's place relative to the truck. Comparing this offset before and after the drive
    // tells riding along from merely moving as well.
    const glm::vec3 riding = rig.Position() - truck.Position();
    const glm::vec3 start = rig.Position();
    game.StepSeconds(2.0f);
    EXPECT_GT(glm::distance(rig.Position(), start), 1.0f) << "the truck drives on";
    EXPECT_NEAR(glm::distance(rig.Position() - truck.Position(), riding), 0.0f, 1e-3f)
        << "the player with it";

    // Held still for the shots, which the moving sights would make a matter of luck.
    truck.GetComponent<ObjectMoverAI>()->CanRun = false;
    const std::string jeep = mission + "/Jeep0";
    Transform& first = game.Find(jeep + "/Seat0/Rider0/Head").GetTransform();
    Transform& second = game.Find(jeep + "/Seat1/Rider1/Head").GetTransform();
    player.Shoot(first);
    EXPECT_FALSE(game.IsShown(jeep + "/Blast")) << "one rider down of two";
    // Made in single moves because this is the last enemy, whose head shot rides the bullet
    // camera; the hit comes some frames after the lift, and the loop below waits for it.
    player.TurnToward(second);
    player.PressAim();
    player.DragOnto(second);
    player.Lift();
    AiController& last = *game.Find(jeep + "/Seat1/Rider1").GetComponent<AiController>();
    for (int frame = 0; frame < 600 && last.CurrentHealth > 0; ++frame) {
        game.Step();
    }
    EXPECT_LE(last.CurrentHealth, 0) << "the bullet camera brought the last head shot";
    EXPECT_TRUE(game.IsShown(jeep + "/Blast")) << "the second rider's death blows up the jeep";
    ASSERT_TRUE(StepUntilShown(game, "completePanel", 20.0f));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "2 / 2");
}

TEST(WholeMission, AWalkingBossMissionFromPostToPostToTheBoss) {
    constexpr int kWalking = 4;
    MissionScene game;
    game.Play(kWalking);
    Player player(game);
    MyGameManager& manager = game.Manager();
    // Measures afresh at each call, as both the rig and the mission's objects are looked up at
    // that moment.
    auto at = [&](const char* post) {
        return glm::distance(manager.Player->GetTransform().Position(),
                             game.Find(std::string("Missions/M4/") + post).GetTransform().Position());
    };
    // Shoots a figure in the head, then waits until the walk it started is over and the prompt is back.
    auto kill = [&](const std::string& figure) {
        player.Shoot(HitZone(game, figure, "Head"));
        for (int frame = 0;
             frame < 60 * 8 && !(manager.TapObj->ActiveSelf() && game.Figure(figure).CurrentHealth <= 0);
             ++frame) {
            game.Step();
        }
        game.StepSeconds(3.5f);
        EXPECT_LE(game.Figure(figure).CurrentHealth, 0) << figure;
    };
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/KillCountBossObj")) << "the boss's portrait on the counter";

    kill("Soldier0");
    EXPECT_LT(at("Post0"), 1.0f) << "the first kill walks the player to the first post";
    EXPECT_TRUE(game.IsShown("Missions/M4/Group0"));
    kill("Group0/Soldier0");
    EXPECT_LT(at("Post1"), 1.0f);
    EXPECT_TRUE(game.IsShown("Missions/M4/Group1"));
    EXPECT_TRUE(player.Orbit().PlayerAtStaticPoint) << "the walk passed through the camera trigger";
    EXPECT_TRUE(game.IsShown("Missions/M4/Extra"));
    kill("Group1/Soldier0");
    EXPECT_LT(at("Post2"), 1.0f);
    EXPECT_TRUE(game.IsShown("Missions/M4/Group2"));
    EXPECT_TRUE(game.IsShown("Missions/M4/Group3"));
    EXPECT_FALSE(game.IsShown("Missions/M4/Extra")) << "the crate at the third post is gone";
    // The fourth kill. The mission has three posts, so no arrival is checked, only that four of
    // five kills do not yet complete it.
    kill("Group2/Soldier0");
    EXPECT_FALSE(ShowsResult(game, "completePanel")) << "the boss still stands";

    // The boss is shot without the kill helper, because the mission ends with him and no prompt
    // needs to come back.
    Transform& boss = HitZone(game, "Group3/Boss", "Head");
    player.TurnToward(boss);
    player.PressAim();
    player.DragOnto(boss);
    player.Lift();
    ASSERT_TRUE(StepUntilShown(game, "completePanel", 20.0f)) << "the boss's death is the fifth kill";
    // The boss has a counter of his own, yet he also counts as the fifth in the general one.
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCountBossObj/KillCountBossTxt"), "1 / 1");
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "5 / 5");
    EXPECT_FALSE(ShowsResult(game, "failPanel"));
    EXPECT_EQ(game.CountLog("fault"), 0);
}

TEST(WholeMission, ABossWhoGetsAwayFailsTheMissionOnce) {
    // Counts from 0, so the reports below carry level 15.
    constexpr int kRunningBoss = 14;
    MissionScene game;
    game.Play(kRunningBoss);
    Player player(game);
    AiController& boss = game.Figure("Boss");
    const glm::vec3 start = boss.GetTransform().Position();
    // Only the soldier is hit. The boss is left unharmed, so the failure can come from his escape
    // alone.
    player.Shoot(HitZone(game, "Soldier0", "Head"));
    EXPECT_LE(game.Figure("Soldier0").CurrentHealth, 0);
    game.StepSeconds(2.0f);
    EXPECT_GT(glm::distance(boss.GetTransform().Position(), start), 2.0f) << "the shot sent the boss running";
    // Forty seconds leave him time to run the whole route.
    ASSERT_TRUE(StepUntilShown(game, "failPanel", 40.0f)) << "he got to the end of his route";
    EXPECT_GT(boss.CurrentHealth, 0);
    // Five more seconds after the panel give a second failure the chance to be reported; the exact
    // list below would then not match.
    game.StepSeconds(5.0f);
    EXPECT_EQ(Reports(game), (std::vector<std::pair<AnalyticsEvent, int>>{
                                 {AnalyticsEvent::LevelStarted, 15}, {AnalyticsEvent::LevelFailed, 15}}));
    EXPECT_FALSE(ShowsResult(game, "completePanel"));
    EXPECT_EQ(game.HapticsPlayed().Played().back(), HapticPreset::Warning);
}

}  // namespace
