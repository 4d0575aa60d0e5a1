/*
 * Plays missions on the shooting range and works the aim controls, through the manager's handlers
 * or scripted screen input, to check what a press, a release and a cross do. A press raises the
 * scope and turns the character, a release fires if the gate is armed and then closes it for a
 * second, and a cross cancels the shot. A rifle mission instead fires for as long as the press
 * lasts. Results are read from the orbit camera, animators, panel objects, sounds and a counter of
 * fired shots. Presses, releases and waits act on one gate and one clock, so their order and
 * lengths decide each outcome.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "support/ShootingRange.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Ends in a slash so that a zone's name can be added directly.
constexpr const char* kAimPanel = "Canvas/Gp_Panel/";

// With a weapon that uses the crosshair, a release or a cross sets this flag and the next press
// clears it.
bool Fadeout(GameScene& game) {
    return game.Find("Canvas/Gp_Panel/CrossHair").GetComponent<Animator>()->GetBool("Fadeout");
}

// One step of a script of presses on the aim controls.
enum class Act { Down, Up, Cross, Wait, AimAtSky };
// Only Wait reads the seconds. AimAtSky is a switch: the first one points the view up and the next
// brings it back to the wall.
struct Step {
    Act act;
    float seconds = 0.0f;
};

struct GateCase {
    const char* name;
    std::vector<Step> script;
    // The same number is expected of fired shots, camera kicks and shot animations.
    int shots;
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotGate : public ::testing::TestWithParam<GateCase> {};

// Armed, Cooling and Cancelled, seen from what the releases fire at a wall ahead.
TEST_P(ShotGate, LetsOneShotThroughPerCycle) {
    GameScene game;
    PlayMission(game, 2);
    AddTarget(game, "Wood", 20.0f);
    Settle(game);
    FiredCounter& fired = CountFired(game);
    MyGameManager& m = game.Manager();
    Animator& player = *game.Find("PlayerRig/Char0").GetComponent<Animator>();
    // A refused release must not kick the camera or play the shot either, not only fire nothing.
    int recoils = 0;
    int shotTriggers = 0;
    bool sky = false;
    // The view is set again before every act, because the orbit camera and the recoil may have
    // moved it since the last one.
    for (const Step& step : GetParam().script) {
        if (sky) {
            Transform& view = game.Find("MainCamera").GetTransform();
            // Looking straight up from the start of the range, the release finds nothing to hit.
            view.SetPosition(kRangeOrigin);
            view.SetRotation(Mathf::Euler(-90.0f, 0.0f, 0.0f));
        } else {
            AimAlongRange(game);
        }
        switch (step.act) {
            case Act::Down:
                m.AimDown();
                break;
            case Act::Up: {
                // An earlier shot may still be shaking the camera, so only a change from still to
                // recoiling counts as a new kick.
                const bool wasRecoiling = game.Orbit().RecoilingNow;
                // Cleared first, so that a trigger left over from an earlier shot is not counted
                // again.
                player.ResetTrigger("Shot");
                m.OnReleaseTap();
                recoils += !wasRecoiling && game.Orbit().RecoilingNow;
                shotTriggers += player.GetTrigger("Shot");
                break;
            }
            case Act::Cross:
                m.OnCross();
                break;
            case Act::Wait:
                game.StepSeconds(step.seconds);
                break;
            case Act::AimAtSky:
                sky = !sky;
                break;
        }
    }
    EXPECT_EQ(fired.count, GetParam().shots);
    EXPECT_EQ(recoils, GetParam().shots);
    EXPECT_EQ(shotTriggers, GetParam().shots);
}

// The gate stays closed for one second, so a second cycle after 0.5 s fires nothing and one after
// 1.05 s does. In the two sky cases the first release counts as no shot but still closes the gate.
// Their totals of 0 and 1 therefore come from the second cycle alone.
INSTANTIATE_TEST_SUITE_P(
    Cycles, ShotGate,
    ::testing::Values(GateCase{"armed_release_fires", {{Act::Down}, {Act::Up}}, 1},
                      GateCase{"cooling_second_release_half_a_second_later_fires_nothing",
                               {{Act::Down}, {Act::Up}, {Act::Wait, 0.5f}, {Act::Down}, {Act::Up}},
                               1},
                      GateCase{"cooling_ends_a_second_after_the_release",
                               {{Act::Down}, {Act::Up}, {Act::Wait, 1.05f}, {Act::Down}, {Act::Up}},
                               2},
                      GateCase{"cancelled_release_fires_nothing", {{Act::Down}, {Act::Cross}, {Act::Up}}, 0},
                      GateCase{"cancel_ends_a_second_after_the_cross",
                               {{Act::Down}, {Act::Cross}, {Act::Wait, 1.05f}, {Act::Down}, {Act::Up}},
                               1},
                      GateCase{"a_miss_closes_the_gate",
                               {{Act::AimAtSky},
                                {Act::Down},
                                {Act::Up},
                                {Act::AimAtSky},
                                {Act::Wait, 0.5f},
                                {Act::Down},
                                {Act::Up}},
                               0},
                      GateCase{"a_miss_is_rearmed_by_its_release",
                               {{Act::AimAtSky},
                                {Act::Down},
                                {Act::Up},
                                {Act::AimAtSky},
                                {Act::Wait, 1.05f},
                                {Act::Down},
                                {Act::Up}},
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// An opaque square once sat on the briefing; the scope view now waits for the first aim and fades after each
// release.
TEST(AimInput, TheScopeViewShowsWhileAimingAndFadesAfterTheRelease) {
    GameScene game;
    PlayMission(game, 2);
    ASSERT_TRUE(game.IsShown("Canvas/M_AssignObj"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/CrossHair")) << "nothing over the briefing";
    const auto alpha = [&] {
        return game.Find("Canvas/Gp_Panel/CrossHair").GetComponent<Image>()->GetColor().a;
    };
    // The second round shows that a scope that has faded out comes back at full strength on the
    // next press.
    for (int aim = 0; aim < 2; ++aim) {
        game.Manager().AimDown();
        game.Step(2);
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/CrossHair")) << "aim " << aim;
        EXPECT_FLOAT_EQ(alpha(), 1.0f) << "aim " << aim;
        game.Manager().OnReleaseTap();
        // The checks come 0.1 s and 0.4 s after the release: the fade is under way at the first
        // and finished at the second.
        game.StepSeconds(0.1f);
        EXPECT_GT(alpha(), 0.0f) << "aim " << aim << ": a fade, not a cut";
        EXPECT_LT(alpha(), 1.0f) << "aim " << aim;
        game.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << "aim " << aim;
        // Brings the time since the release to 1.4 s, so the gate is armed again before the next
        // round's press.
        game.StepSeconds(1.0f);
    }
    EXPECT_EQ(game.CountLog("no receiver"), 0);
}

// START lies over the aim area: its press once fell through to it, and the release fired a shot. A press on
// the briefing's words still reaches the aim area, whose first aim closes the briefing.
TEST(AimInput, StartClosesTheBriefingWithoutAShotAndTheWordsLetTheAimThrough) {
    // Each pass builds a fresh scene, because the tap closes the briefing and may use up the shot.
    for (const bool onStart : {true, false}) {
        SCOPED_TRACE(onStart ? "START" : "the briefing's words");
        GameScene game;
        PlayMission(game, 2);
        game.StepSeconds(6.0f);
        ASSERT_TRUE(game.IsShown("Canvas/M_AssignObj/M_PlayNow")) << "the briefing is typed";
        AddTarget(game, "Wood", 20.0f);
        Settle(game);
        FiredCounter& fired = CountFired(game);
        game.Tap(onStart ? "Canvas/M_AssignObj/M_PlayNow" : "Canvas/M_AssignObj/MissionDesText");
        EXPECT_FALSE(game.IsShown("Canvas/M_AssignObj"));
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/HealthBar"));
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/SettingBtn"));
        EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/CrossHair"), !onStart)
            << "only the aim area raises the scope";
        // A shot at once at the wall: the gun is still armed only if the tap fired nothing.
        fired.count = 0;
        FireAlongRange(game);
        // After START the gate is still armed and the wall is hit once. A tap on the words reaches
        // the aim area, so its own release has just closed the gate and this shot is refused.
        EXPECT_EQ(fired.count, onStart ? 1 : 0);
    }
}

TEST(AimInput, TheFirstAimOfTheGameShowsTheTutorialHandOnce) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    ASSERT_TRUE(game.IsShown("Canvas/M_AssignObj"));
    m.AimDown();
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/HandObj"));
    // This stored flag is what keeps the hand away later on; the test of later missions sets it by
    // hand to get the same effect.
    EXPECT_EQ(StoredSettings::GetInt("TutorialActive", 0), 1);
    EXPECT_FALSE(game.IsShown("Canvas/M_AssignObj")) << "the first aim closes the briefing";
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/HealthBar"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/SettingBtn"));
    m.OnReleaseTap();
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/HandObj"));
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/SettingBtn")) << "every release shows the settings button";
    game.StepSeconds(1.1f);

    // Hidden by hand, so that a second aim that closed the briefing again would bring the bar back
    // and be caught.
    game.Find("Canvas/Gp_Panel/HealthBar").SetActive(false);
    m.AimDown();
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/HandObj"));
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/SettingBtn"))
        << "later aims leave the briefing's controls alone";
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/HealthBar"));
}

TEST(AimInput, LaterMissionsNeverShowTheHand) {
    GameScene game;
    // Stored before the mission starts, which is the state an earlier first aim leaves behind.
    StoredSettings::SetInt("TutorialActive", 1);
    PlayMission(game, 4);
    game.Manager().AimDown();
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/HandObj"));
}

struct KindCase {
    const char* name;
    bool bow;
    bool crossbow;
    bool crosshair;  // the scope's crosshair and the reticle change
    // Two presses make two draw sounds for a bow; the release and the cross in the test must add
    // none.
    int drawSounds;  // over two presses
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}
class AimByWeapon : public ::testing::TestWithParam<KindCase> {};

TEST_P(AimByWeapon, CrosshairAndDrawSoundFollowTheWeapon) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    // The flags are changed on a level that is already loaded, so the handlers have to read them
    // at the time of the press.
    m.LD->IsBowArrow = GetParam().bow;
    m.LD->IsCrossBow = GetParam().crossbow;
    GameObject& crossHair = game.Find("Canvas/Gp_Panel/CrossHair");
    GameObject& reticle = game.Find("Canvas/Gp_Panel/CrossHairobj");
    // Hidden first, so that only the press can be what shows it.
    crossHair.SetActive(false);
    const bool changes = GetParam().crosshair;
    game.Audio().ClearStarted();

    m.AimDown();
    EXPECT_EQ(crossHair.ActiveSelf(), changes);
    EXPECT_EQ(reticle.ActiveSelf(), !changes);
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/TapImg"));
    EXPECT_TRUE(game.Orbit().ZoomIn) << "the scope rises";
    m.OnReleaseTap();
    EXPECT_EQ(Fadeout(game), changes);
    // The checks at 0.9 s and 1.1 s after the release lie on either side of the one-second delay
    // before Release runs.
    game.StepSeconds(0.9f);
    EXPECT_EQ(reticle.ActiveSelf(), !changes) << "the reticle waits for Release";
    game.StepSeconds(0.2f);
    EXPECT_TRUE(reticle.ActiveSelf());
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/TapImg"));

    // By now the gate is armed again, so this is a full second press that can be ended by the
    // cross instead of a release.
    m.AimDown();
    EXPECT_FALSE(Fadeout(game));
    m.OnCross();
    EXPECT_EQ(Fadeout(game), changes) << "the cross fades the crosshair too";
    EXPECT_EQ(game.Played("arrow_aim"), GetParam().drawSounds);
}

// Only the sniper changes the crosshair and reticle. When both flags are set the bow decides the
// sound, so that case expects the same 2 as the bow alone.
INSTANTIATE_TEST_SUITE_P(Weapons, AimByWeapon,
                         ::testing::Values(KindCase{"sniper", false, false, true, 0},
                                           KindCase{"bow", true, false, false, 2},
                                           KindCase{"crossbow", false, true, false, 0},
                                           KindCase{"bow_and_crossbow", true, true, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives the turn around the vertical axis in degrees. Compare it with a value passed through
// Wrapped, because the camera's own angle may lie outside one turn.
float Yaw(GameScene& game) {
    return Mathf::EulerAngles(game.Find("PlayerRig/Char0").GetTransform().Rotation()).y;
}
// The remainder from fmod keeps the sign of its first argument, so two full turns are added first.
// An angle of -30 becomes 690 and then 330; the result stays in range for any input from -720 up.
float Wrapped(float degrees) {
    return std::fmod(degrees + 720.0f, 360.0f);
}

TEST(AimInput, TheCharacterFacesTheAimThenTurnsBackToRest) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    const float centre = game.Orbit().CharacterRot;
    m.AimDown();
    game.StepSeconds(0.95f);
    EXPECT_NEAR(Yaw(game), Wrapped(centre), 0.05f) << "turned toward the aim for one second";
    game.StepSeconds(0.1f);
    // Turning the character away by hand shows whether anything still drives it: a turn still in
    // progress would pull it off 5 degrees within the next frames.
    game.Find("PlayerRig/Char0").GetTransform().SetRotation(Mathf::Euler(0.0f, 5.0f, 0.0f));
    game.Step(5);
    EXPECT_NEAR(Yaw(game), 5.0f, 1e-3f) << "ResetRotate left the character to others";

    m.OnReleaseTap();
    // Release runs one second after the finger lifts, so at 0.95 s the character must still stand
    // where it was put.
    game.StepSeconds(0.95f);
    EXPECT_NEAR(Yaw(game), 5.0f, 1e-3f) << "the turn to rest starts with Release";
    // At 1.95 s after the release the turn to rest has had 0.95 s, the same share of its second as
    // the turn toward the aim had above.
    game.StepSeconds(1.0f);
    EXPECT_NEAR(Yaw(game), Wrapped(centre + 100.0f), 0.05f);
    // Reaches 2.05 s, past the end of the turn, before the character is moved by hand once more.
    game.StepSeconds(0.1f);
    game.Find("PlayerRig/Char0").GetTransform().SetRotation(Mathf::Euler(0.0f, 5.0f, 0.0f));
    game.Step(5);
    EXPECT_NEAR(Yaw(game), 5.0f, 1e-3f);
}

TEST(AimInput, ACrossDropsTheScopeAtOnceAndTheAimFlagStaysUp) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    m.AimDown();
    EXPECT_TRUE(m.PlayerIsAiming);
    m.OnCross();
    EXPECT_TRUE(game.Orbit().ZoomOut) << "zooming out at once";
    // With no delayed call pending, the zoom out comes from the cross itself; a fired release
    // schedules it instead, as checked at the end.
    EXPECT_FALSE(game.Orbit().IsInvoking("ZoomingOut"));
    m.OnReleaseTap();
    EXPECT_TRUE(m.PlayerIsAiming) << "a cancelled release leaves the flag";
    // Longer than the second that ends a cancel, so the flag is seen to outlast the re-arming, and
    // the next press and release can fire.
    game.StepSeconds(1.5f);
    EXPECT_TRUE(m.PlayerIsAiming) << "until a release fires";
    m.AimDown();
    m.OnReleaseTap();
    EXPECT_FALSE(m.PlayerIsAiming);
    EXPECT_TRUE(game.Orbit().IsInvoking("ZoomingOut")) << "a fired release widens the view later";
}

// The handler and the flag are pointers to members, applied to the manager and the orbit camera,
// so one test body serves all the zones. A new zone needs only a new case.
struct EdgeCase {
    const char* name;
    const char* zone;
    void (MyGameManager::*handler)(bool);
    bool ThirdPersonOrbitCamBasic::*flag;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}
class EdgeZones : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeZones, AHeldZoneTurnsTheCameraAndLightsUp) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    Image& picture = *game.Find(std::string(kAimPanel) + GetParam().zone).GetComponent<Image>();
    // Kept from before the press, so the last checks show that lighting up and dimming change the
    // alpha and leave the colour alone.
    const Color before = picture.GetColor();
    (m.*GetParam().handler)(true);
    EXPECT_TRUE(game.Orbit().*GetParam().flag);
    EXPECT_FLOAT_EQ(picture.GetColor().a, 1.0f);
    (m.*GetParam().handler)(false);
    EXPECT_FALSE(game.Orbit().*GetParam().flag);
    EXPECT_FLOAT_EQ(picture.GetColor().a, 0.01f);
    EXPECT_EQ(picture.GetColor().r, before.r);
    EXPECT_EQ(picture.GetColor().g, before.g);
    EXPECT_EQ(picture.GetColor().b, before.b);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, EdgeZones,
    ::testing::Values(EdgeCase{"left", "LeftSide", &MyGameManager::leftSideOfScreenTouched,
                               &ThirdPersonOrbitCamBasic::LeftSidetouched},
                      EdgeCase{"right", "RightSide", &MyGameManager::RightSideOfScreenTouched,
                               &ThirdPersonOrbitCamBasic::RightSidetouched},
                      EdgeCase{"bottom", "BottomSide", &MyGameManager::BottomSideOfScreenTouched,
                               &ThirdPersonOrbitCamBasic::BottomTouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AimInput, TheScenesControlsCallTheHandlers) {
    GameScene game;
    PlayMission(game, 2);
    AddTarget(game, "Wood", 20.0f);
    Settle(game);
    FiredCounter& fired = CountFired(game);
    MyGameManager& m = game.Manager();
    ScriptedInputSource& input = game.ScriptedInput();

    input.Press({960.0f, 540.0f});
    // Input takes effect only when a frame runs, so each press and release is followed by a step.
    game.Step();
    EXPECT_TRUE(m.PlayerIsAiming) << "the aim area's press";
    // The step after the press lets the orbit camera move the view, so the aim is set again here.
    // The release then fires in the next step before the camera moves once more, which is why the
    // wall is hit.
    AimAlongRange(game);
    input.Release();
    game.Step();
    EXPECT_FALSE(m.PlayerIsAiming) << "its release fires";
    EXPECT_EQ(fired.count, 1) << "presses are routed before the orbit camera moves";

    // This point is close to the left edge, so the press goes to the edge zone and not to the aim
    // area.
    input.Press({20.0f, 540.0f});
    game.Step();
    EXPECT_TRUE(game.Orbit().LeftSidetouched);
    input.Release();
    game.Step();
    EXPECT_FALSE(game.Orbit().LeftSidetouched);
}

TEST(AimInput, CameraPassThroughs) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    m.SetSmooth(3.5f);
    EXPECT_FLOAT_EQ(game.Orbit().smooth, 3.5f);
    m.UpdatedCameraAngle(90.0f);
    EXPECT_TRUE(game.Orbit().PlayerAtStaticPoint);
    EXPECT_FLOAT_EQ(game.Orbit().CharacterRot, 90.0f);
    // Set on the camera directly, so the getter has to return the live angle.
    game.Orbit().angleH = 77.0f;
    EXPECT_FLOAT_EQ(m.GetCameraH(), 77.0f);
}

TEST(AimInput, TapPromptOnlyOutsideRifleMissions) {
    // Mission 5 is the rifle mission here, and mission 2 stands for the others.
    for (const int mission : {2, 5}) {
        GameScene game;
        PlayMission(game, mission);
        // Hidden first, so that only ONTap can be what shows the prompt.
        game.Find("Canvas/Gp_Panel/TapObj").SetActive(false);
        game.Manager().ONTap();
        EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/TapObj"), mission != 5) << "mission " << mission;
    }
}

// The rifle has an animator of its own, where Shot is a flag that stays set while it fires. On
// Char0 the same name is a trigger, set once for each shot.
bool RifleFiring(GameScene& game) {
    return game.Find("PlayerRig/RiffleGun").GetComponent<Animator>()->GetBool("Shot");
}

TEST(AimInput, TheRifleFiresWhileTheFingerIsDown) {
    GameScene game;
    PlayMission(game, 5);
    MyGameManager& m = game.Manager();
    // Both are noted before the press, so the checks below ask for no change, whatever state the
    // mission starts them in.
    const bool crossHair = game.IsShown("Canvas/Gp_Panel/CrossHair");
    const bool reticle = game.IsShown("Canvas/Gp_Panel/CrossHairobj");
    m.AimDown();
    EXPECT_TRUE(RifleFiring(game));
    EXPECT_FALSE(m.PlayerIsAiming);
    EXPECT_FALSE(game.Orbit().ZoomIn) << "no scope";
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/TapImg"));
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/CrossHair"), crossHair);
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/CrossHairobj"), reticle);
    // The scheduled calls are looked up by name, so this shows at once that no turn was started,
    // without waiting a second for it. The check on Release below does the same for the delayed
    // reset.
    EXPECT_FALSE(m.IsInvoking("ResetRotate")) << "no turning";
    game.StepSeconds(0.5f);
    m.OnReleaseTap();
    EXPECT_FALSE(RifleFiring(game));
    EXPECT_FALSE(m.IsInvoking("Release"));
}

// Otherwise a cross pressed while firing would leave the rifle firing with no finger down.
TEST(AimInput, TheRifleStopsOnReleaseEvenAfterACross) {
    GameScene game;
    PlayMission(game, 5);
    MyGameManager& m = game.Manager();
    m.AimDown();
    // With a scoped weapon a cross makes the next release do nothing. The rifle's release has to
    // clear the firing flag all the same, because nothing else in this sequence lifts the finger.
    m.OnCross();
    m.OnReleaseTap();
    EXPECT_FALSE(RifleFiring(game));
}

}  // namespace
