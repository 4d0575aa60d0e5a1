/*
 * Fires shots down a shooting range and reads the aiming marks back from the scene: the hit marker
 * by its visibility and colour, the cross-hair by its sprite name. Each shot follows the same
 * order: the mission is running, a target is added, the scene is settled, then the gun fires.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/ShootingRange.h"

using namespace vantage;
using namespace vantage::test;

namespace {
const char* const kMarker = "Canvas/Gp_Panel/HitMarker";

Color MarkerColour(GameScene& game) {
    return game.Find(kMarker).GetComponent<Image>()->GetColor();
}

TEST(HitMarker, FlashesOnAHitRedOnAHeadAndNeverOnScenery) {
    GameScene game;
    PlayMission(game, 2);
    AddSoldier(game, 30.0f, Zone::Body);
    Settle(game);
    FireAlongRange(game);
    ASSERT_TRUE(game.IsShown(kMarker)) << "a hit on the body";
    // The green channel tells the two colours apart: 1 in white, below 0.5 in red.
    EXPECT_EQ(MarkerColour(game).g, 1.0f) << "white on the body";
    // Steps of 0.25 s and then 0.1 s bracket the marker's life of 0.3 s.
    game.StepSeconds(0.25f);
    EXPECT_TRUE(game.IsShown(kMarker));
    game.StepSeconds(0.1f);
    EXPECT_FALSE(game.IsShown(kMarker)) << "gone 0.3 s after the hit";

    game.StepSeconds(1.0f);
    AddSoldier(game, 40.0f, Zone::Head);
    Settle(game);
    FireAlongRange(game);
    ASSERT_TRUE(game.IsShown(kMarker)) << "a hit on a head";
    EXPECT_LT(MarkerColour(game).g, 0.5f) << "red on a head";

    game.StepSeconds(1.4f);
    AddTarget(game, "Wood", 20.0f);
    Settle(game);
    FireAlongRange(game);
    EXPECT_FALSE(game.IsShown(kMarker)) << "a shot into wood hits nobody";
}

TEST(WeaponCrossHair, EachWeaponKindShowsItsOwnMark) {
    struct Case {
        int mission;
        const char* sprite;
    };
    // The fixture's mission 5 is played with the rifle, 11 with the bow and 13 with the crossbow.
    for (const Case& c : {Case{2, "cross_sniper"}, Case{5, "cross_rifle"}, Case{11, "cross_bow"},
                          Case{13, "cross_crossbow"}}) {
        // A fresh scene for each case keeps one mission's weapon from carrying over into the next.
        GameScene game;
        PlayMission(game, c.mission);
        EXPECT_EQ(game.Manager().CrossHairobj->GetComponent<Image>()->GetSprite()->name, c.sprite)
            << "mission " << c.mission;
    }
}

}  // namespace
