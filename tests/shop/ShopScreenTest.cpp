/*
 * Checks what the shop screen shows: the character on the stage, the gun in its hands, the marked
 * card, the sky, and the menu that returns when the shop closes. Tests click cards and step time,
 * then read visibility as strings of digits, one for each gun or card. Gun changes run on a timer,
 * so the steps between clicks decide whether a choice is taken or ignored.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "game/MyGameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/StoredSettings.h"
#include "shop/MM_Player.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class ShopOnScreen : public GameScene {
public:
    // Loads the scene at once, so settings that a test stores afterwards reach only what reads
    // them later. The last test needs its value before loading and uses a plain GameScene for
    // that.
    ShopOnScreen() : GameScene("shop/shop.json") {
        StoredSettings::SetInt("DailyReward", 1);
        Load();
        Step();
    }

    // The guns in preview character n's hands, as "010" for gun 1 of three.
    std::string GunsHeld(int n) {
        std::string held;
        for (int g = 0; g < 3; ++g) {
            held += IsShown("ShopData/Preview" + std::to_string(n) + "/Gun" + std::to_string(g)) ? '1' : '0';
        }
        return held;
    }
    // Which character cards wear the preview's mark, as "01000" for card 1 of five.
    std::string MarkedCards() {
        std::string marked;
        for (int n = 0; n < 5; ++n) {
            marked +=
                IsShown("Canvas/ShopPanel/Characters/Char" + std::to_string(n) + "/Previewed") ? '1' : '0';
        }
        return marked;
    }
    std::string Sky() { return RenderSettings::Current().Skybox()->Name(); }
};

TEST(ShopScreen, OpensOnCharacterZeroOnItsStageAndClosesOnTheSelectedMenuCharacter) {
    ShopOnScreen shop;
    // Stored after loading and different from 0, to tell the previewed character from the selected
    // one: the shop opens on 0 and the menu comes back with 2.
    StoredSettings::SetInt("CurrentCharacter", 2);
    shop.Audio().ClearStarted();
    shop.Manager().OnClickShop(true);
    EXPECT_EQ(shop.Played("click1"), 2) << "the shop button and the preview of character 0";
    EXPECT_TRUE(shop.IsShown("Canvas/ShopPanel"));
    EXPECT_TRUE(shop.IsShown("ShopData/Preview0"));
    EXPECT_FALSE(shop.IsShown("Canvas/MM_Panel"));
    EXPECT_FALSE(shop.IsShown("MM_data"));
    EXPECT_EQ(shop.Sky(), "shop_sky");
    const glm::vec3 stage = shop.Find("ShopData").GetTransform().Position();
    // The stage may stand at either of two places, so both are accepted within a small rounding
    // error.
    EXPECT_TRUE(glm::length(stage - glm::vec3(100, 0, 0)) < 1e-4f ||
                glm::length(stage - glm::vec3(0, 0, 100)) < 1e-4f)
        << "the stage stands on one of its places";

    shop.Click("Canvas/ShopPanel/Characters/Char3");
    EXPECT_TRUE(shop.IsShown("ShopData/Preview3"));
    EXPECT_FALSE(shop.IsShown("ShopData/Preview0"));
    shop.Click("Canvas/ShopPanel/BackBtn");
    EXPECT_FALSE(shop.IsShown("Canvas/ShopPanel"));
    EXPECT_FALSE(shop.IsShown("ShopData"));
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar2")) << "the stored selection, not the character last previewed";
    EXPECT_FALSE(shop.IsShown("MM_data/MMChar3"));
    EXPECT_EQ(shop.Sky(), "menu_sky");
}

TEST(ShopScreen, AGunChangeTakesTwoSecondsFromEmptyHandsAndFourWithAGunInHand) {
    ShopOnScreen shop;
    shop.Manager().OnClickShop(true);
    shop.Click("Canvas/ShopPanel/Guns/Gun1");
    // The gun is in the hands after 1.1 s, but the change itself lasts 2 s, so the next click
    // still falls within it.
    shop.StepSeconds(1.1f);
    EXPECT_EQ(shop.GunsHeld(0), "010") << "the draw clip brought gun 1 into the hands";

    shop.Click("Canvas/ShopPanel/Guns/Gun2");
    // 3.1 s after the first choice that change is over. Gun 1 is still held, so the ignored click
    // was not queued either.
    shop.StepSeconds(2.0f);
    EXPECT_EQ(shop.GunsHeld(0), "010") << "a choice during the draw is ignored by the preview";
    EXPECT_EQ(shop.Manager().CurrentGunNo, 2) << "but is remembered for the action buttons";

    // Clicked again with a gun in hand, which starts the four-second change: the hands are empty
    // after 1 s and hold gun 2 after 3.2 s.
    shop.Click("Canvas/ShopPanel/Guns/Gun2");
    shop.StepSeconds(1.0f);
    EXPECT_EQ(shop.GunsHeld(0), "000") << "gun 1 is put away first";
    shop.StepSeconds(2.2f);
    EXPECT_EQ(shop.GunsHeld(0), "001");
    // Comes 3.2 s into the four-second change, so the preview ignores it and keeps gun 2.
    shop.Click("Canvas/ShopPanel/Guns/Gun0");
    shop.StepSeconds(1.1f);
    EXPECT_EQ(shop.GunsHeld(0), "001") << "four seconds have not passed since the change began";
}

TEST(ShopScreen, WithOnlyAThirdGunInHandTheNextIsDrawnWithoutPuttingItAway) {
    ShopOnScreen shop;
    shop.Manager().OnClickShop(true);
    shop.Click("Canvas/ShopPanel/Guns/Gun2");
    // Just past the two seconds of a draw from empty hands, so the next choice is accepted.
    shop.StepSeconds(2.1f);
    ASSERT_EQ(shop.GunsHeld(0), "001");
    shop.Click("Canvas/ShopPanel/Guns/Gun0");
    shop.StepSeconds(1.1f);
    // Both guns show together. In the test before, gun 1 was put away first; with gun 2 alone in
    // hand that stage is skipped and nothing hides it.
    EXPECT_EQ(shop.GunsHeld(0), "101") << "drawn at once; only a put-away clears the hands";
}

TEST(ShopScreen, SwitchingCharactersAndBackShowsEmptyHandsOnTheMark) {
    ShopOnScreen shop;
    shop.Manager().OnClickShop(true);
    shop.Click("Canvas/ShopPanel/Guns/Gun1");
    shop.StepSeconds(1.1f);
    Transform& first = shop.Find("ShopData/Preview0").GetTransform();
    // Moved and turned on purpose, so the checks below prove that switching back returns the
    // character to its mark, facing forward.
    first.SetLocalPosition({3, 3, 3});
    first.SetLocalEulerAngles({0, 90, 0});
    shop.Click("Canvas/ShopPanel/Characters/Char1");
    shop.Click("Canvas/ShopPanel/Characters/Char0");
    EXPECT_EQ(shop.GunsHeld(0), "000");
    EXPECT_LT(glm::length(first.LocalPosition() - glm::vec3(-0.26f, -1.0f, -7.95f)), 1e-5f);
    EXPECT_LT(glm::length(first.LocalEulerAngles()), 1e-3f);
}

// The cards once showed no sign of which character stood on the stage.
TEST(ShopScreen, TheCardOfThePreviewedCharacterIsMarked) {
    ShopOnScreen shop;
    StoredSettings::SetInt("CurrentCharacter", 1);
    shop.Manager().OnClickShop(true);
    EXPECT_EQ(shop.MarkedCards(), "10000") << "the shop opens on character 0, whatever is selected";
    shop.Click("Canvas/ShopPanel/Characters/Char2");
    EXPECT_EQ(shop.MarkedCards(), "00100") << "a locked character is previewed and marked too";
    // Closing and reopening forgets the previewed character, so the mark goes back to card 0
    // although character 1 is the stored selection.
    shop.Manager().OnClickShop(false);
    shop.Manager().OnClickShop(true);
    EXPECT_EQ(shop.MarkedCards(), "10000");
}

TEST(ShopScreen, TheMenuCharactersHaloShowsWithItsSoundForThreeSeconds) {
    ShopOnScreen shop;
    MM_Player& character = *shop.Find("MM_data/MMChar0").GetComponent<MM_Player>();
    character.ActiveSmoke();
    character.ActiveHalo();
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar0/Smoke"));
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar0/Halo"));
    EXPECT_TRUE(shop.Find("MM_data/MMChar0").GetComponent<AudioSource>()->IsPlaying());
    // 2.9 s and then 3.1 s lie on either side of the halo's three seconds.
    shop.StepSeconds(2.9f);
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar0/Halo"));
    shop.StepSeconds(0.2f);
    EXPECT_FALSE(shop.IsShown("MM_data/MMChar0/Halo"));
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar0/Smoke")) << "the smoke stays";
}

TEST(ShopScreen, AStoredCharacterPastTheMenuShowsCharacterZero) {
    GameScene shop("shop/shop.json");
    StoredSettings::SetInt("DailyReward", 1);
    // Has to be stored before Load, since the character for the menu is picked during the start.
    StoredSettings::SetInt("CurrentCharacter", 99);
    shop.Load();
    shop.Step();
    EXPECT_TRUE(shop.IsShown("MM_data/MMChar0"));
    // The fallback is reported once, and it changes only what is shown: the stored 99 is not
    // overwritten with 0.
    EXPECT_EQ(shop.CountLog("no character 99"), 1);
    EXPECT_EQ(StoredSettings::GetInt("CurrentCharacter", 0), 99) << "the stored value is left to its writers";
}

}  // namespace
