/*
 * Drives the game manager's scoring and impact effects directly, without firing a shot. A test
 * builds its own GameScene, starts a mission and then calls the manager, because the mission
 * number decides which effect appears. Results are read back from where a player or a later
 * session would meet them: canvas texts, the stored TotalCash, and the effect objects with their
 * particles. Delays are pinned by stepping game time to just before and just after the expected
 * moment.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "shooting/ImpactEffect.h"
#include "support/ShootingRange.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The pop-up object itself, used for its visibility and position; the amount is written in its
// child ScoreTxt.
constexpr const char* kPopUp = "Canvas/Gp_Panel/ScoreObj";

// The score calls take a Transform, so a bare object with a name and a position is enough to stand
// for the body that was hit.
Transform& Body(GameScene& game, const char* name, glm::vec3 at) {
    Transform& body = game.ActiveScene().CreateObject(name).GetTransform();
    body.SetPosition(at);
    return body;
}

// Read as a screen position so that it can be compared directly with what Above computes.
glm::vec2 PopUpAt(GameScene& game) {
    return game.Find(kPopUp).GetComponent<RectTransform>()->ScreenPosition();
}

// The expected pop-up place: the body projected through the main camera, then raised by 400 on
// screen. A body projected to (960, 540) gives (960, 940). It uses the camera as it stands at the
// call, so compare before stepping the game or aiming again.
glm::vec2 Above(GameScene& game, const Transform& body) {
    const glm::vec3 screen =
        game.Find("MainCamera").GetComponent<Camera>()->WorldToScreenPoint(body.Position());
    return {screen.x, screen.y + 400.0f};
}

// The small tolerance absorbs rounding in the projection; x and y are checked apart so that a
// failure tells which axis is off.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// Pins how two pop-ups overlap: the second call moves the pop-up to the second body but does not
// extend the time started by the first.
TEST(Score, TwoHeadShotsHalfASecondApart) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    AimAlongRange(game);
    Transform& first = Body(game, "First", OnRange(30.0f));
    m.ActiveScoreHeadShot(first);
    ExpectNear(PopUpAt(game), Above(game, first));
    game.StepSeconds(0.5f);
    // The pop-up's place depends on the camera, so the aim is set again after the half second of
    // play.
    AimAlongRange(game);
    // Farther away and three units to the side, so a pop-up left over the first body would fail
    // the position check.
    Transform& second = Body(game, "Second", OnRange(40.0f) + glm::vec3(3.0f, 0.0f, 0.0f));
    m.ActiveScoreHeadShot(second);
    ExpectNear(PopUpAt(game), Above(game, second));
    // The three figures are meant to differ: the pop-up shows the latest +10, the head shot text
    // the +20 of both, and the cash stands at 30. The cash therefore can't be worked out from the
    // texts.
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), "+10");
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "+20");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 30);
    EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), "30");
    // Now 0.75 s after the first head shot and 0.25 s after the second. The next step makes it
    // 0.85 s and 0.35 s, and the pop-up is expected to be gone by then.
    game.StepSeconds(0.25f);
    EXPECT_TRUE(game.IsShown(kPopUp));
    game.StepSeconds(0.1f);
    EXPECT_FALSE(game.IsShown(kPopUp)) << "the first pop-up's time ran out over the second";
}

// One ActiveScore call. The amount is signed, and the text must match exactly: a positive amount
// has no plus sign here, unlike a head shot's "+10".
struct ScoreCase {
    const char* name;
    int amount;
    int cashBefore;
    const char* text;
    int cashAfter;
};
// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the struct;
// without it a failing case is printed as raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}
class ScorePopUp : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScorePopUp, ShowsTheAmountAndPaysIt) {
    GameScene game;
    // Stored before the mission starts, so that anything the mission reads at its start already
    // sees this balance.
    StoredSettings::SetInt("TotalCash", GetParam().cashBefore);
    PlayMission(game, 2);
    AimAlongRange(game);
    Transform& body = Body(game, "Body", OnRange(25.0f));
    game.Manager().ActiveScore(body, GetParam().amount);
    ExpectNear(PopUpAt(game), Above(game, body));
    EXPECT_TRUE(game.IsShown(kPopUp));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), GetParam().text);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), GetParam().cashAfter);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "") << "only head shots count in the total";
    // Together with the next step this brackets the pop-up's life between 0.75 s and 0.85 s.
    game.StepSeconds(0.75f);
    EXPECT_TRUE(game.IsShown(kPopUp));
    game.StepSeconds(0.1f);
    EXPECT_FALSE(game.IsShown(kPopUp));
}

// The cash after is the cash before plus the amount, with no floor at zero: 5 and -10 give -5. The
// names become test names, so they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Amounts, ScorePopUp,
                         ::testing::Values(ScoreCase{"civilian", -10, 30, "-10", 20},
                                           ScoreCase{"civilian_below_zero", -10, 5, "-10", -5},
                                           ScoreCase{"practice_head", 4, 10, "4", 14},
                                           ScoreCase{"practice_body", 2, 10, "2", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// ActiveHeadShot pays 20 but leaves the pop-up hidden and the head shot text empty, in contrast to
// ActiveScoreHeadShot.
TEST(Score, ActiveHeadShotOnlyPays) {
    GameScene game;
    PlayMission(game, 2);
    Transform& body = Body(game, "Body", OnRange(25.0f));
    game.Manager().ActiveHeadShot(body);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 20);
    EXPECT_FALSE(game.IsShown(kPopUp));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "");
}

// The effect index passed in and the one expected on screen; they are equal where the mission does
// not replace the effect.
struct EffectCase {
    int mission;
    int asked;
    int shown;
};
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << "mission " << c.mission << ", effect " << c.asked << " shown as " << c.shown;
}
class HitEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(HitEffect, BowsAndCrossbowsShowEffect9ForEveryImpact) {
    GameScene game;
    PlayMission(game, GetParam().mission);
    const glm::vec3 at = OnRange(12.0f);
    game.Manager().ApplyHitEffect(GetParam().asked, at);
    EXPECT_TRUE(game.Effect(GetParam().shown).ActiveSelf());
    EXPECT_EQ(game.Effect(GetParam().shown).GetTransform().Position(), at);
    // Where no replacement happens both indices name the same object, and this check would
    // contradict the one above.
    if (GetParam().asked != GetParam().shown) {
        EXPECT_FALSE(game.Effect(GetParam().asked).ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, HitEffect,
                         ::testing::Values(EffectCase{2, ImpactEffect::Water, ImpactEffect::Water},
                                           EffectCase{2, ImpactEffect::Scenery, ImpactEffect::Scenery},
                                           EffectCase{11, ImpactEffect::Water, ImpactEffect::Arrow},
                                           EffectCase{13, ImpactEffect::Blood, ImpactEffect::Arrow},
                                           EffectCase{5, ImpactEffect::Tree, ImpactEffect::Tree}),
                         [](const auto& info) {
                             // Mission and asked effect together make the test name, so a pair may
                             // appear in the list once.
                             return std::string("m") + std::to_string(info.param.mission) + "_" +
                                    std::to_string(info.param.asked);
                         });

// ApplyTargetActiveEffect must keep its own effect even in mission 11, where ApplyHitEffect shows
// the arrow effect instead.
TEST(HitEffect, APracticeTargetsEffectIs8EvenWithABow) {
    GameScene game;
    PlayMission(game, 11);
    game.Manager().ApplyTargetActiveEffect(OnRange(5.0f));
    EXPECT_TRUE(game.Effect(ImpactEffect::TargetAppears).ActiveSelf());
    EXPECT_FALSE(game.Effect(ImpactEffect::Arrow).ActiveSelf());
    EXPECT_EQ(game.Effect(ImpactEffect::TargetAppears).GetTransform().Position(), OnRange(5.0f));
}

// One particle system serves every impact of a kind, so a second impact has to clear and restart
// the one still playing.
TEST(HitEffect, APlayingEffectStartsOverAtTheNewPlace) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    ParticleSystem& particles = *game.Effect(ImpactEffect::Wood).GetComponent<ParticleSystem>();
    m.ApplyHitEffect(ImpactEffect::Wood, OnRange(10.0f));
    game.StepSeconds(0.2f);
    // These stop the test if nothing was playing, since the zero count expected below would then
    // prove nothing.
    ASSERT_TRUE(particles.IsPlaying());
    ASSERT_GT(particles.ParticleCount(), 0);
    ASSERT_GT(particles.PlaybackTime(), 0.1f);
    m.ApplyHitEffect(ImpactEffect::Wood, OnRange(20.0f));
    // Checked before any step: the restart has to take effect within the call, not in the next
    // frame.
    EXPECT_EQ(particles.ParticleCount(), 0) << "the old particles are gone";
    EXPECT_FLOAT_EQ(particles.PlaybackTime(), 0.0f);
    game.Step();
    // Keeps the loop below from passing merely because there are no particles to look at.
    ASSERT_GT(particles.ParticleCount(), 0);
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        EXPECT_NEAR(p.position.z, OnRange(20.0f).z, 1.0f) << "the new burst is at the new place";
    }
}

// With no step between the calls, the first impact must leave no particles behind. The two places
// are ten units apart, so a tolerance of one unit tells them clearly apart.
TEST(HitEffect, TwoImpactsOfOneKindInAFrameShowOnlyAtTheSecond) {
    GameScene game;
    PlayMission(game, 2);
    MyGameManager& m = game.Manager();
    m.ApplyHitEffect(ImpactEffect::Tree, OnRange(10.0f));
    m.ApplyHitEffect(ImpactEffect::Tree, OnRange(20.0f));
    game.Step();
    ParticleSystem& particles = *game.Effect(ImpactEffect::Tree).GetComponent<ParticleSystem>();
    ASSERT_GT(particles.ParticleCount(), 0);
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        EXPECT_NEAR(p.position.z, OnRange(20.0f).z, 1.0f);
    }
}

}  // namespace
