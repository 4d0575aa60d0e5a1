#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Slider.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

TEST(Settings, VibrationTogglesStoreAndShowTheIcons) {
    struct Case {
        int stored;  // -1: never written
        int afterToggle;
        bool onShown;
    };
    const Case cases[] = {{-1, 0, false}, {0, 1, true}, {1, 0, false}, {5, 0, false}};
    for (const Case& c : cases) {
        GameScene game;
        if (c.stored >= 0) {
            StoredSettings::SetInt("Vib", c.stored);
        }
        game.Load();
        game.Step();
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
    game.Find("Canvas/Settings/SoundSlider").GetComponent<Slider>()->SetValueWithoutNotify(0.0f);
    game.Find("Canvas/Settings/MusicSlider").GetComponent<Slider>()->SetValueWithoutNotify(0.3f);
    game.Manager().OnClickSoundBtn();
    game.Manager().OnClickMusicBtn();
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("SoundCheck", 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MusicCheck", 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f) << "everything is silent, music included";
    EXPECT_FLOAT_EQ(game.Find("Sound/Music").GetComponent<AudioSource>()->Volume(), 0.3f);
}

TEST(Settings, WithoutASoundManagerTheSettingsAreStillStored) {
    GameScene game;
    game.Load();
    game.GetEngine().DestroyNow(game.Find("Sound"));
    game.Step();
    game.Manager().OnClickMusicBtn();
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("MusicCheck", 0.5f), 0.1f);
}
