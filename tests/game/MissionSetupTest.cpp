/*
 * Loads the test scene straight into a chosen mission and checks what the set-up leaves behind:
 * the objects shown, the label texts, the camera and the analytics reports. StartMission writes
 * the stored settings first and loads afterwards, because the set-up runs from those settings. The
 * tests then advance game time and look objects up by their scene path. One test follows the
 * set-up through its waits, and a table of mission numbers runs one shared set of checks. Mission
 * numbers count from zero, while the label and the reports count from one.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/GameScene.h"
#include "support/Player.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Starts the fixture straight into mission `mission`, as a retry or next-mission reload does.
void StartMission(GameScene& game, int mission, int gun = 0) {
    // All three settings must be stored before Load, which is when the scene takes them up.
    StoredSettings::SetInt("CurrentMission", mission);
    StoredSettings::SetInt("CurrentGun", gun);
    StoredSettings::SetInt("PlayingMission", 1);
    game.Load();
}

std::string SpriteOf(GameScene& game, const std::string& path) {
    // The object must carry an Image, since the result is used unchecked; only a missing sprite is
    // allowed for.
    Asset<Sprite> sprite = game.Find(path).GetComponent<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

// The checks sit between the waits: the cover after one step, the character by 0.25 s, the
// briefing in place of the cover by 0.75 s, and the kill counter with the start report by 1.75 s.
// Changing a wait in the set-up means moving these times too.
TEST(MissionSetup, StepsRunInOrderWithTheirWaits) {
    GameScene game;
    StartMission(game, 0);
    game.Step();
    EXPECT_TRUE(game.IsShown("Canvas/LoadingPanel"));
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel"));
    // The cover lies over the aim area: a press while the mission sets up raises no scope.
    Player player(game);
    player.PressAim();
    EXPECT_FALSE(MyGameManager::Instance->PlayerIsAiming);
    // Lifted again so that the press does not last into the timed steps below.
    player.Lift();
    EXPECT_TRUE(game.IsShown("Missions/M0"));
    EXPECT_TRUE(game.IsShown("PlayerRig"));
    EXPECT_FALSE(game.IsShown("PlayerRig/Char0")) << "the character appears in step 2";
    game.StepSeconds(0.25f);
    EXPECT_TRUE(game.IsShown("PlayerRig/Char0"));
    EXPECT_FALSE(game.IsShown("Canvas/M_AssignObj"));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.IsShown("Canvas/M_AssignObj"));
    EXPECT_FALSE(game.IsShown("Canvas/LoadingPanel"));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/MissionNoTxt"), "Task No 1");
    EXPECT_TRUE(game.AnalyticsReports().Reports().empty()) << "the start is reported in the last step";
    game.StepSeconds(1.0f);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "0 / 2");
    // Asserted rather than expected, because the next lines index the first report.
    ASSERT_EQ(game.AnalyticsReports().Reports().size(), 1u);
    EXPECT_EQ(game.AnalyticsReports().Reports()[0].level, 1);
    EXPECT_EQ(game.AnalyticsReports().Reports()[0].event, AnalyticsEvent::LevelStarted);
}

// One table row: a mission number and what the finished set-up must show for it.
struct MissionCase {
    int mission;
    bool traffic;
    bool bossCounter;
    bool arrowIcons;
    bool walking;
    const char* counterBackground;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of MissionCase;
// without it a failing row would print as raw bytes.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << "mission " << c.mission;
}

class MissionCases : public ::testing::TestWithParam<MissionCase> {};

TEST_P(MissionCases, MissionNumbersSetUpTheirOwnCases) {
    const MissionCase c = GetParam();
    GameScene game;
    StartMission(game, c.mission);
    game.StepSeconds(2.0f);
    EXPECT_EQ(game.Find("IA_Cars").ActiveSelf(), c.traffic);
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/KillCountBossObj"), c.bossCounter);
    if (c.bossCounter) {
        // Integer division picks the portrait: mission 4 gives boss0 and mission 14 gives boss2.
        EXPECT_EQ(SpriteOf(game, "Canvas/Gp_Panel/KillCountBossObj"), "boss" + std::to_string(c.mission / 5))
            << "the portrait of the block's boss";
    }
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/ArrowIcons"), c.arrowIcons);
    EXPECT_EQ(game.Manager().PlayerMoverMission, c.walking);
    EXPECT_EQ(SpriteOf(game, "Canvas/Gp_Panel/KillCounter/KillCountBg"), c.counterBackground);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/MissionNoTxt"), "Task No " + std::to_string(c.mission + 1));
    // With no report, at() throws and the test fails, where an index would read past the end.
    EXPECT_EQ(game.AnalyticsReports().Reports().at(0).level, c.mission + 1);
    EXPECT_EQ(game.CountLog("fault"), 0);
}

// The rows sit on the cases that differ: traffic for 0 and 2 but not 3, boss counters for 4 and 14
// of which only 4 walks, arrows for 11, and a named counter background for 27.
INSTANTIATE_TEST_SUITE_P(Missions, MissionCases,
                         ::testing::Values(MissionCase{0, true, false, false, false, ""},
                                           MissionCase{2, true, false, false, false, ""},
                                           MissionCase{3, false, false, false, false, ""},
                                           MissionCase{4, false, true, false, true, ""},
                                           MissionCase{11, false, false, true, false, ""},
                                           MissionCase{14, false, true, false, false, ""},
                                           MissionCase{27, false, false, false, false, "boss5"},
                                           MissionCase{35, false, false, false, false, ""}),
                         [](const auto& info) {
                             // Test names may hold only letters and digits and must be unique, so
                             // a mission number can appear in the table once.
                             return std::string("m") + std::to_string(info.param.mission);
                         });

TEST(MissionSetup, ARifleMissionShowsTheRifleRigWithANearClipForIt) {
    GameScene game;
    StartMission(game, 5);
    game.StepSeconds(2.0f);
    EXPECT_FALSE(game.IsShown("PlayerRig/Char0"));
    EXPECT_TRUE(game.IsShown("PlayerRig/RiffleGun"));
    EXPECT_FLOAT_EQ(game.Find("MainCamera").GetComponent<Camera>()->NearClipPlane(), 0.03f);

    // The neighbouring mission is the counter-case: the other rig is shown and the near plane is
    // back at 1.0.
    GameScene sniper;
    StartMission(sniper, 6);
    sniper.StepSeconds(2.0f);
    EXPECT_TRUE(sniper.IsShown("PlayerRig/Char0"));
    EXPECT_FALSE(sniper.IsShown("PlayerRig/RiffleGun"));
    EXPECT_FLOAT_EQ(sniper.Find("MainCamera").GetComponent<Camera>()->NearClipPlane(), 1.0f);
}

TEST(MissionSetup, ThePlayerStandsAtTheSpawnPointAndTheCameraRangeCentresOnItsFacing) {
    GameScene game;
    StartMission(game, 6);
    game.StepSeconds(2.0f);
    const glm::vec3 player = game.Find("PlayerRig").GetTransform().Position();
    EXPECT_NEAR(player.x, 16.0f, 1e-4f);
    EXPECT_NEAR(player.y, 5.0f, 1e-4f);
    // The range runs from 16 to 56 degrees, so its centre is 36, which is also CharacterRot; the
    // resting stance is 36 + 100 = 136.
    ThirdPersonOrbitCamBasic& orbit = *game.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>();
    EXPECT_NEAR(orbit.minHorizontalAngle, 16.0f, 1e-3f);
    EXPECT_NEAR(orbit.maxHorizontalAngle, 56.0f, 1e-3f);
    EXPECT_NEAR(orbit.CharacterRot, 36.0f, 1e-3f);
    EXPECT_FALSE(orbit.PlayerAtStaticPoint);
    EXPECT_NEAR(Mathf::EulerAngles(game.Find("PlayerRig/Char0").GetTransform().Rotation()).y, 136.0f, 1.0f)
        << "the character turned to its resting stance, 100 degrees from the aim";
}

TEST(MissionSetup, OnACarrierThePlayerRidesTheSpawnPoint) {
    GameScene game;
    StartMission(game, 7);
    game.StepSeconds(2.0f);
    Transform& rig = game.Find("Missions/M7/Carrier/Spawn/PlayerRig").GetTransform();
    Transform& spawn = game.Find("Missions/M7/Carrier/Spawn").GetTransform();
    EXPECT_EQ(rig.Parent(), &spawn);
    EXPECT_NEAR(glm::length(rig.LocalPosition()), 0.0f, 1e-5f);
    // The rig is read with no step in between, so it can follow only by being a child of the spawn
    // point.
    spawn.SetPosition(spawn.Position() + glm::vec3(5, 0, 0));
    EXPECT_NEAR(rig.Position().x, spawn.Position().x, 1e-4f);
    EXPECT_TRUE(game.Manager().PlayerHasParent());
}

TEST(MissionSetup, TheCrosshairTakesTheSelectedGunsSprite) {
    GameScene game;
    StartMission(game, 0, 1);
    // A single step is enough here, as the crosshair does not wait for the later set-up steps.
    game.Step();
    EXPECT_EQ(SpriteOf(game, "Canvas/Gp_Panel/CrossHair"), "scope1");
}

// The cover once stayed up for good on such a number; the nearest mission plays instead.
TEST(MissionSetup, AMissionNumberBeyondTheListPlaysTheLastMission) {
    GameScene game;
    StartMission(game, 60);
    game.StepSeconds(2.0f);
    EXPECT_FALSE(game.IsShown("Canvas/LoadingPanel"));
    EXPECT_TRUE(game.IsShown("Missions/M49"));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/MissionNoTxt"), "Task No 50");
    EXPECT_EQ(game.CountLog("fault"), 0);
    EXPECT_EQ(game.AnalyticsReports().Reports().at(0).level, 50);
}

TEST(MissionSetup, AReplayReportsTheSameLevelStartAgain) {
    GameScene game;
    StartMission(game, 2);
    game.StepSeconds(2.0f);
    // Only this flag is written again; CurrentMission still holds 2, so both starts report level
    // 3. The reports of the first start survive the reload, which is why two are expected.
    StoredSettings::SetInt("PlayingMission", 1);
    game.Reload();
    game.StepSeconds(2.0f);
    const auto& reports = game.AnalyticsReports().Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].level, 3);
    EXPECT_EQ(reports[1].level, 3);
}

}  // namespace
