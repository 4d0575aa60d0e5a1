/*
 * Runs the settings panel inside the loaded game scene: opening and closing it by taps and Esc,
 * switching vibration, and moving the sound and music sliders. The handlers on the game manager
 * write to StoredSettings and also change what is shown or heard, so the tests look at both sides.
 * Values that the scene should find at start are stored before Load.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A finger on the middle of the object, as a player presses it.
// Always open, the panel covered the title in the menu and the mission number in play.
TEST(Settings, ThePanelOpensFromItsButtonAndClosesWithItsOwnButtonOrEsc) {
    struct Case {
        const char* place;
        int playing;
        const char* button;
    };
    const Case cases[] = {{"menu", 0, "Canvas/MM_Panel/SettingsBtn"},
                          {"mission", 1, "Canvas/Gp_Panel/SettingBtn"}};
    // Each place gets a scene of its own, so nothing left open in the menu reaches the mission
    // case.
    for (const Case& c : cases) {
        GameScene game;
        // Stored before Load, so that the scene already finds them when it starts.
        StoredSettings::SetInt("DailyReward", 1);
        StoredSettings::SetInt("CurrentMission", 2);
        StoredSettings::SetInt("PlayingMission", c.playing);
        game.Load();
        game.StepSeconds(2.0f);
        EXPECT_FALSE(game.IsShown("Canvas/Settings")) << c.place << ": closed at start";
        game.Tap(c.button);
        ASSERT_TRUE(game.IsShown("Canvas/Settings")) << c.place << ": its button opens it";
        // A corner of the panel, clear of its close button.
        game.TapAt(game.Find("Canvas/Settings").GetComponent<RectTransform>()->ScreenRect().min +
                   glm::vec2(4.0f));
        // In play a press can start aiming, so one that went through the panel would show up here.
        EXPECT_FALSE(game.Manager().PlayerIsAiming) << c.place << ": a press on the panel stays on it";
        EXPECT_TRUE(game.IsShown("Canvas/Settings")) << c.place << ": and leaves it open";
        game.Tap("Canvas/Settings/CloseBtn");
        EXPECT_FALSE(game.IsShown("Canvas/Settings")) << c.place << ": its close button closes it";

        // Opened a second time, because Esc has to be tried on an open panel.
        game.Tap(c.button);
        ASSERT_TRUE(game.IsShown("Canvas/Settings"));
        game.ScriptedInput().PressKey(Key::Escape);
        game.Step(2);
        EXPECT_FALSE(game.IsShown("Canvas/Settings")) << c.place << ": Esc closes it";
        // Esc must be used up by closing the panel; a pause on the same press would show as
        // another time scale.
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << c.place << ": that Esc pauses nothing";
    }
}

TEST(Settings, VibrationTogglesStoreAndShowTheIcons) {
    struct Case {
        int stored;  // -1: never written
        int afterToggle;
        bool onShown;
    };
    // A missing value counts as on, so the first toggle stores 0. Any value other than 0 counts as
    // on too: 5 becomes 0, not 4 or 1.
    const Case cases[] = {{-1, 0, false}, {0, 1, true}, {1, 0, false}, {5, 0, false}};
    for (const Case& c : cases) {
        GameScene game;
        // For -1 the key is left unwritten, which leaves the choice to the game's own default.
        if (c.stored >= 0) {
            StoredSettings::SetInt("Vib", c.stored);
        }
        game.Load();
        game.Step();
        game.Manager().OnClickSettings(true);
        game.Manager().OnClickVibration();
        EXPECT_EQ(StoredSettings::GetInt("Vib", 1), c.afterToggle) << "stored " << c.stored;
        EXPECT_EQ(game.IsShown("Canvas/Settings/VibOn"), c.onShown);
        EXPECT_EQ(game.IsShown("Canvas/Settings/VibOff"), !c.onShown);
    }
}

TEST(Settings, SlidersStoreTheirValuesAndSetTheVolumes) {
    GameScene game;
    game.Load();
    game.Step();
    // The sliders move without calling their listeners, so what is stored below comes from the two
    // handler calls alone.
    game.Find("Canvas/Settings/SoundSlider").GetComponent<Slider>()->SetValueWithoutNotify(0.0f);
    game.Find("Canvas/Settings/MusicSlider").GetComponent<Slider>()->SetValueWithoutNotify(0.3f);
    game.Manager().OnClickSoundBtn();
    game.Manager().OnClickMusicBtn();
    // The fallbacks passed here, 1.0 and 0.1, differ from the expected values, so a key that was
    // never written fails the test.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("SoundCheck", 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MusicCheck", 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f) << "everything is silent, music included";
    // The music source keeps its own 0.3 even while the listener's volume of 0 silences it.
    EXPECT_FLOAT_EQ(game.Find("Sound/Music").GetComponent<AudioSource>()->Volume(), 0.3f);
}

TEST(Settings, WithoutASoundManagerTheSettingsAreStillStored) {
    GameScene game;
    game.Load();
    // Destroyed before the first step, so the manager runs its frames without the sound object.
    game.GetEngine().DestroyNow(game.Find("Sound"));
    game.Step();
    game.Manager().OnClickMusicBtn();
    // The fallback 0.5 is not the expected 0.1, so only a value really stored passes.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MusicCheck", 0.5f), 0.1f);
}

}  // namespace
