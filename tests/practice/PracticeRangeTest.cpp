/*
 * Steps the arena scene through time to check how each arena starts from the chooser, and how
 * practice targets appear, take a hit and give way to the next one. The parameterised cases carry
 * what each arena or hit zone should lead to, and the helpers read the outcome back from live
 * objects, stored cash, and sound and log counts. Every test builds its own ArenaScene. Within a
 * test all StepSeconds calls add to one clock, so moving or resizing a step shifts each timed
 * check after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"
#include "practice/TrainingTarget.h"
#include "shooting/ImpactEffect.h"
#include "shooting/TargetHitPart.h"
#include "support/ArenaScene.h"
#include "support/Player.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Every index from 0 to 6 must be valid for ArenaScene::Target, because TargetsUp asks for each
// one.
constexpr int kTargets = 7;

// The result follows index order and is empty while no target is up, so callers check or wait
// before they use front(). A target under an inactive parent does not count as up.
std::vector<TrainingTarget*> TargetsUp(ArenaScene& game) {
    std::vector<TrainingTarget*> up;
    for (int i = 0; i < kTargets; ++i) {
        if (game.Target(i).GetGameObject().ActiveInHierarchy()) {
            up.push_back(&game.Target(i));
        }
    }
    return up;
}

// The zone must name a child that carries a TargetHitPart, since both lookups are dereferenced at
// once.
TargetHitPart& TargetZone(TrainingTarget& target, const char* zone) {
    return *target.GetGameObject().FindChild(zone)->GetComponent<TargetHitPart>();
}

// Reads the store anew on each call, so a test can compare the balance before and after a hit. A
// store without the key reports 10, the balance the arena start test expects to find unchanged.
int Cash() {
    return StoredSettings::GetInt("TotalCash", 10);
}

// Here rifle picks which of the two player models must show, while zombies decides the sky, the
// music and whether an enemy stands at once.
struct StartCase {
    int arena;
    bool rifle;
    bool zombies;
};
// The index goes straight into the table, so it must be 0, 1 or 2. The result becomes part of a
// test name, which GoogleTest limits to letters, digits and underscores.
std::string ArenaName(int arena) {
    const char* const names[] = {"Practice", "RifleZombies", "PrisonerZombies"};
    return names[arena];
}
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "arena " << c.arena << (c.rifle ? ", rifle" : "") << (c.zombies ? ", zombies" : "");
}
class ArenaStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ArenaStart, TheStartUpPlacesThePlayerAndStartsTheArenaWithoutTheMissionState) {
    const StartCase c = GetParam();
    ArenaScene game;
    game.Load();
    game.Step();
    MyGameManager& manager = game.Manager();
    game.OpenChooser(c.arena);
    EXPECT_FALSE(game.IsShown("Canvas/MM_Panel"));
    // Counted after the chooser has opened, so that only the click of SetPracticeModeOn can add
    // the one expected below.
    const int clicks = game.Played("click");
    manager.SetPracticeModeOn(c.arena);
    EXPECT_FALSE(game.IsShown(c.arena == ArenaScene::kPractice ? "Canvas/PracticeModePanel"
                                                               : "Canvas/ZombieModePanel"));
    EXPECT_TRUE(game.IsShown("Canvas/LoadingPanel"));
    EXPECT_EQ(game.Played("click"), clicks + 1) << "the button's sound";
    // At 0.8 s the player model is chosen and the loading panel gone, but the arena has not begun.
    // The next full second brings the total to 1.8 s, by which time it has.
    game.StepSeconds(0.8f);
    EXPECT_EQ(game.IsShown("PlayerRig/RiffleGun"), c.rifle);
    EXPECT_EQ(game.IsShown("PlayerRig/Char0"), !c.rifle);
    EXPECT_FALSE(game.IsShown("Canvas/LoadingPanel"));
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel")) << "the panel comes with the arena's start";
    game.StepSeconds(1.0f);

    // LD is read only after the start and compared by address, so it must belong to the chosen
    // arena's own scene object.
    LevelData& arena = *manager.LD;
    EXPECT_EQ(&arena.GetGameObject(), &game.Find(c.arena == 0   ? "Arenas/Practice"
                                                 : c.arena == 1 ? "Arenas/RifleZombies"
                                                                : "Arenas/PrisonerZombies"));
    EXPECT_EQ(game.Find("PlayerRig").GetTransform().Position(), arena.PlayerSpawnPoint->Position());
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel"));
    EXPECT_FALSE(manager.KillCountTxt->GetGameObject().ActiveInHierarchy()) << "no kill counter in an arena";
    // Comparing the result of the equality with c.zombies also checks that the practice arena does
    // not get this sky.
    const Asset<Material> dusk = game.GetEngine().Get<AssetRegistry>().Find<Material>("material", "shop_sky");
    EXPECT_EQ(RenderSettings::Current().Skybox() == dusk, c.zombies);
    EXPECT_EQ(game.Played("zombie_music"), c.zombies ? 1 : 0);
    EXPECT_EQ(game.Standing(), c.zombies ? 1 : 0) << "the first wave's first zombie, at once";
    EXPECT_TRUE(game.AnalyticsReports().Reports().empty()) << "arenas are not reported";

    // The mission end is not armed in an arena.
    manager.MissionEnd(true, 1);
    // Four seconds give a delayed result panel time to show, so its absence is not just a matter
    // of looking too early.
    game.StepSeconds(4.0f);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel"));
    EXPECT_EQ(Cash(), 10);
    // Nobody has shot, so the first target is still up and no second has joined it 0.8 + 1.0 + 4.0
    // = 5.8 s after the choice.
    if (!c.zombies) {
        EXPECT_EQ(TargetsUp(game).size(), 1u) << "the first target, a second after the start-up";
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaStart,
                         ::testing::Values(StartCase{ArenaScene::kPractice, false, false},
                                           StartCase{ArenaScene::kRifleZombies, true, true},
                                           StartCase{ArenaScene::kPrisonerZombies, false, true}),
                         [](const auto& info) { return ArenaName(info.param.arena); });

TEST(PracticeRange, TheFirstTargetAppearsASecondAfterTheStartUpWithItsEffect) {
    ArenaScene game;
    game.Play(ArenaScene::kPractice);
    EXPECT_TRUE(TargetsUp(game).empty());
    // The checks at 0.9 s and 1.1 s lie on either side of the one-second delay, with 0.1 s to
    // spare each way.
    game.StepSeconds(0.9f);
    EXPECT_TRUE(TargetsUp(game).empty());
    game.StepSeconds(0.2f);
    ASSERT_EQ(TargetsUp(game).size(), 1u);
    EXPECT_TRUE(game.Effect(ImpactEffect::TargetAppears).ActiveInHierarchy()) << "the appear effect";
    const glm::vec3 effect = game.Effect(ImpactEffect::TargetAppears).GetTransform().Position();
    const glm::vec3 target = TargetsUp(game).front()->GetTransform().Position();
    // The effect sits 0.2 above the target's origin; the tolerance only absorbs float rounding.
    EXPECT_NEAR(glm::distance(effect, target + glm::vec3(0.0f, 0.2f, 0.0f)), 0.0f, 1e-4f);
}

struct HitCase {
    const char* zone;
    int pay;
    const char* line;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.zone << " pays " << c.pay;
}
class TargetHit : public ::testing::TestWithParam<HitCase> {};

// A hit at t pays and animates at once, takes the target down with a cheer at t + 0.6 s and brings the next
// one at t + 1 s; a second hit while the first plays out is ignored.
TEST_P(TargetHit, PaysOnceThenMakesWayForTheNext) {
    const HitCase c = GetParam();
    ArenaScene game;
    game.Play(ArenaScene::kPractice);
    // Just past the one-second delay, so front() has a target to return.
    game.StepSeconds(1.1f);
    TrainingTarget& target = *TargetsUp(game).front();
    const int cash = Cash();

    TargetZone(target, c.zone).GotHit();
    EXPECT_EQ(Cash(), cash + c.pay);
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), std::to_string(c.pay));
    EXPECT_TRUE(target.Anim->GetTrigger("HeadHit")) << "one hit animation for head and body";
    EXPECT_EQ(game.CountLog(c.line), 1);
    game.StepSeconds(0.3f);
    TargetZone(target, "Head").GotHit();
    TargetZone(target, "Body").GotHit();
    EXPECT_EQ(Cash(), cash + c.pay) << "a second hit within 0.6 s is ignored";
    // This text is common to the head and body log lines, so a count of 1 means that neither
    // repeated hit was logged.
    EXPECT_EQ(game.CountLog("Got Shot"), 1);

    // Counted from the hit, this step ends at 0.3 + 0.25 = 0.55 s, before the fall. The next ends
    // at 0.65 s, after it, and the last at 1.05 s, when the next target is due.
    game.StepSeconds(0.25f);
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
    // Either of two cheers may play, so their counts are added together.
    const int cheers = game.Played("cheer0") + game.Played("cheer1");
    game.StepSeconds(0.1f);
    EXPECT_FALSE(target.GetGameObject().ActiveSelf()) << "down at 0.6 s";
    EXPECT_EQ(game.Played("cheer0") + game.Played("cheer1"), cheers + 1) << "with a cheer";
    EXPECT_TRUE(TargetsUp(game).empty());
    game.StepSeconds(0.4f);
    ASSERT_EQ(TargetsUp(game).size(), 1u) << "the next one at 1 s";
    TrainingTarget& next = *TargetsUp(game).front();
    EXPECT_FALSE(next.GotShot);
    TargetZone(next, c.zone).GotHit();
    EXPECT_EQ(Cash(), cash + 2 * c.pay) << "and it scores normally, even when it is the same target";
}

INSTANTIATE_TEST_SUITE_P(Zones, TargetHit,
                         ::testing::Values(HitCase{"Head", 4, "Head Got Shot"},
                                           HitCase{"Body", 2, "Body Got Shot"}),
                         [](const auto& info) { return std::string(info.param.zone); });

TEST(PracticeRange, ATargetShownAgainScoresAgain) {
    ArenaScene game;
    game.Play(ArenaScene::kPractice);
    TrainingTarget& target = game.Target(0);
    // Shown by hand before the range brings up its own target, so the test does not depend on
    // which one is picked.
    target.GetGameObject().SetActive(true);
    TargetZone(target, "Body").GotHit();
    EXPECT_TRUE(target.GotShot);
    // No time passes between the hit and the last check, so only hiding and showing can have
    // cleared the flag.
    target.GetGameObject().SetActive(false);
    target.GetGameObject().SetActive(true);
    EXPECT_FALSE(target.GotShot) << "showing a target clears its hit";
}

TEST(PracticeRange, AShotThroughTheScopeOnATargetsHeadPaysFour) {
    ArenaScene game;
    game.Play(ArenaScene::kPractice);
    game.StepSeconds(1.1f);
    TrainingTarget& target = *TargetsUp(game).front();
    Player player(game);
    const int cash = Cash();
    // The next target is expected as soon as this call returns, so the call has to last beyond the
    // second between a hit and its successor.
    player.Shoot(target.GetGameObject().FindChild("Head")->GetTransform());
    EXPECT_EQ(Cash(), cash + 4);
    EXPECT_EQ(game.CountLog("Head Got Shot"), 1);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel")) << "nothing ends the practice";
    ASSERT_EQ(TargetsUp(game).size(), 1u) << "the next target is up";
}

}  // namespace
