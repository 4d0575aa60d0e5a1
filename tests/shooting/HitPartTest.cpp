/*
 * Hits soldiers and civilians through their head and body zones and follows each hit to its
 * results: the owner's health, the kill counter, the cash, the pop-ups and the impact effects. The
 * zones are called directly with GotHit or GotExploded, so no aiming is involved, but the mission
 * still matters because its weapon decides the damage and which effects appear. Several tests hit
 * a figure again after his death, since the owner and the zone treat that hit differently: he
 * ignores it, while a head zone goes on paying and showing effects.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/storage/StoredSettings.h"
#include "shooting/HitPart.h"
#include "shooting/ImpactEffect.h"
#include "support/ShootingRange.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Switches every effect off, so that one found active later must have been shown by the hit that
// followed.
void HideEffects(GameScene& game) {
    for (int i = 0; i < ImpactEffect::kCount; ++i) {
        game.Effect(i).SetActive(false);
    }
}

// healthAfterEachHit holds the health expected after each successive hit. It must not be empty,
// because the test reads its last entry, and that entry must be the killing one, because exactly
// one kill is expected by then.
struct ZoneDamageCase {
    const char* name;
    int mission;
    Zone zone;
    std::vector<int> healthAfterEachHit;
};
void PrintTo(const ZoneDamageCase& c, std::ostream* os) {
    *os << c.name;
}
class HitPartDamage : public ::testing::TestWithParam<ZoneDamageCase> {};

TEST_P(HitPartDamage, EachShotTakesTheZonesDamageUntilTheOwnerDies) {
    GameScene game;
    PlayMission(game, GetParam().mission);
    Soldier soldier = AddSoldier(game, 30.0f, GetParam().zone);
    Settle(game);
    HitPart& part = GetParam().zone == Zone::Head ? soldier.head : soldier.body;
    // Kills are compared with the count before the first hit, so the check does not depend on
    // where the mission's counter starts.
    const int killsBefore = game.Manager().EnemyKillCounter;
    for (const int health : GetParam().healthAfterEachHit) {
        part.GotHit();
        EXPECT_EQ(soldier.ai.CurrentHealth, health);
    }
    EXPECT_EQ(game.Manager().EnemyKillCounter, killsBefore + 1) << "the last hit killed";
    part.GotHit();
    EXPECT_EQ(soldier.ai.CurrentHealth, GetParam().healthAfterEachHit.back()) << "a dead owner takes no more";
    EXPECT_EQ(game.Manager().EnemyKillCounter, killsBefore + 1);
}

// Figures start at 100 health. The listed values amount to 120 for a head and 60 for a body with
// the sniper, and 60 for a head and 27 for a body with the rifle: 100, 73, 46, 19, -8.
INSTANTIATE_TEST_SUITE_P(Zones, HitPartDamage,
                         ::testing::Values(ZoneDamageCase{"sniper_head", 2, Zone::Head, {-20}},
                                           ZoneDamageCase{"sniper_body", 2, Zone::Body, {40, -20}},
                                           ZoneDamageCase{"bow_body", 11, Zone::Body, {40, -20}},
                                           ZoneDamageCase{"crossbow_head", 13, Zone::Head, {-20}},
                                           ZoneDamageCase{"rifle_head", 5, Zone::Head, {40, -20}},
                                           ZoneDamageCase{"rifle_body", 5, Zone::Body, {73, 46, 19, -8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitPart, AHeadShotPaysAndPlacesBloodAndTheHeadShotEffect) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    // The body is hit first and the soldier survives it with 40 health, so the head hit that
    // follows is the one that kills him.
    soldier.body.GotHit();
    EXPECT_FALSE(game.IsShown("Canvas/Gp_Panel/ScoreObj")) << "a body hit pays nothing";
    EXPECT_FALSE(game.Effect(ImpactEffect::HeadShot).ActiveSelf());
    soldier.head.GotHit();
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/ScoreObj"));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), "+10");
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "+10");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 20);
    EXPECT_TRUE(game.Effect(ImpactEffect::HeadShot).ActiveSelf());
    // Where the zone is once the dying soldier has turned to the player.
    const glm::vec3 zone = soldier.head.GetTransform().Position();
    EXPECT_EQ(game.Effect(ImpactEffect::HeadShot).GetTransform().Position(), zone);
    EXPECT_EQ(game.Effect(ImpactEffect::Blood).GetTransform().Position(), zone + glm::vec3(0.0f, 0.5f, 0.0f));
}

// health and cash are the values expected after one hit on the head.
struct CivilianCase {
    int mission;
    int health;
    const char* popUp;  // nullptr: none shown
    int cash;
};
void PrintTo(const CivilianCase& c, std::ostream* os) {
    *os << "mission " << c.mission;
}
class CivilianHead : public ::testing::TestWithParam<CivilianCase> {};

TEST_P(CivilianHead, ACiviliansHeadShowsTheEffectsButPaysNoReward) {
    GameScene game;
    PlayMission(game, GetParam().mission);
    // The last argument makes the figure a civilian.
    Soldier civilian = AddSoldier(game, 30.0f, Zone::Head, true);
    Settle(game);
    civilian.head.GotHit();
    EXPECT_EQ(civilian.ai.CurrentHealth, GetParam().health);
    EXPECT_TRUE(game.Effect(ImpactEffect::HeadShot).ActiveSelf());
    EXPECT_TRUE(game.Effect(ImpactEffect::Blood).ActiveSelf());
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "");
    EXPECT_EQ(game.IsShown("Canvas/Gp_Panel/ScoreObj"), GetParam().popUp != nullptr);
    // The text is compared only when a pop-up is expected, since popUp is null otherwise.
    if (GetParam().popUp != nullptr) {
        EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), GetParam().popUp);
    }
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), GetParam().cash);
}

// One sniper hit takes 120 and kills, which brings the -10 pop-up and leaves no cash. The rifle's
// 60 leaves the civilian alive at 40, with no pop-up and the cash at 10. The name generator knows
// just these two missions, and GoogleTest needs unique names, so a further case needs a name of
// its own.
INSTANTIATE_TEST_SUITE_P(Guns, CivilianHead,
                         ::testing::Values(CivilianCase{2, -20, "-10", 0}, CivilianCase{5, 40, nullptr, 10}),
                         [](const auto& info) { return info.param.mission == 5 ? "rifle" : "sniper"; });

// The soldier ignores the hit, but the zone still pays the head-shot reward and shows both effects.
TEST(HitPart, ADeadSoldiersHeadIsIgnoredByHimButPaysAndShowsTheEffectsAgain) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    soldier.head.GotHit();
    ASSERT_EQ(StoredSettings::GetInt("TotalCash", 0), 20);
    // The first pop-up has to end before the second hit, or the later check could not tell a new
    // pop-up from the old one.
    game.StepSeconds(1.0f);
    ASSERT_FALSE(game.IsShown("Canvas/Gp_Panel/ScoreObj")) << "the first pop-up is over";
    HideEffects(game);
    soldier.head.GotHit();
    EXPECT_EQ(soldier.ai.CurrentHealth, -20) << "the corpse takes no damage";
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1) << "nor dies again";
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 30);
    // This text adds up over head shots, +10 and then +20, while the pop-up shows the +10 of the
    // single hit.
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/HeadShotScoreTxt"), "+20");
    EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel/ScoreObj"));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/ScoreObj/ScoreTxt"), "+10");
    EXPECT_TRUE(game.Effect(ImpactEffect::HeadShot).ActiveSelf());
    EXPECT_TRUE(game.Effect(ImpactEffect::Blood).ActiveSelf());
}

TEST(HitPart, InABowMissionBothEffectsOfAHeadHitAreEffect9AtTheBlood) {
    GameScene game;
    PlayMission(game, 11);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Head);
    Settle(game);
    soldier.head.GotHit();
    // The bow mission sends both placements to the one arrow effect. The head-shot placement puts
    // it on the zone and the blood placement then moves it half a unit up, so the final height
    // shows which came last.
    EXPECT_FALSE(game.Effect(ImpactEffect::HeadShot).ActiveSelf());
    EXPECT_FALSE(game.Effect(ImpactEffect::Blood).ActiveSelf());
    EXPECT_TRUE(game.Effect(ImpactEffect::Arrow).ActiveSelf());
    EXPECT_EQ(game.Effect(ImpactEffect::Arrow).GetTransform().Position(),
              soldier.head.GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f))
        << "the second placement wins";
}

TEST(HitPart, ABlastDamagesThroughTheBodyZoneOnly) {
    GameScene game;
    PlayMission(game, 2);
    Soldier soldier = AddSoldier(game, 30.0f, Zone::Body);
    Settle(game);
    // The head zone ignores a blast, so an explosion that reaches both zones of a figure damages
    // him once. The body zone takes 400, from 100 to -300.
    soldier.head.GotExploded();
    EXPECT_EQ(soldier.ai.CurrentHealth, 100);
    soldier.body.GotExploded();
    EXPECT_EQ(soldier.ai.CurrentHealth, -300);
    EXPECT_FALSE(soldier.root.ActiveSelf()) << "a 400-point death takes the body away";
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
    soldier.body.GotExploded();
    EXPECT_EQ(soldier.ai.CurrentHealth, -300) << "the second blast finds him dead";
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
}

TEST(HitPart, TellsACivilianFromASoldier) {
    GameScene game;
    PlayMission(game, 2);
    // The two figures differ in the civilian argument and stand at different distances; IsCiv is
    // asked of the body zone, not the head that was chosen for the shot.
    EXPECT_TRUE(AddSoldier(game, 30.0f, Zone::Head, true).body.IsCiv());
    EXPECT_FALSE(AddSoldier(game, 40.0f, Zone::Head).body.IsCiv());
}

}  // namespace
