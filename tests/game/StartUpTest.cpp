/*
 * Starts the game scene under different stored settings and checks what the first frames make of
 * them: menu or mission set-up, daily reward, cash labels, sound. Tests that need particular
 * settings write them after building the GameScene and before Load, since start-up reads them from
 * storage. Expected values are then read back from storage, the labels, the audio record and the
 * log. Two tests also remove or multiply the sound manager to check that start-up copes with none
 * and keeps no more than one.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

TEST(StartUp, FirstStartShowsTheMenuOpensTheDailyRewardAndStoresTheCash) {
    GameScene game;
    game.Load();
    game.Step();
    EXPECT_TRUE(game.IsShown("MM_data"));
    EXPECT_TRUE(game.IsShown("Canvas/MM_Panel"));
    EXPECT_TRUE(game.IsShown("MM_data/MMChar0"));
    EXPECT_FALSE(game.Find("MM_data/MMChar1").ActiveSelf());
    EXPECT_TRUE(game.IsShown("Canvas/DailyRewardPanel"));
    EXPECT_EQ(StoredSettings::GetInt("DailyReward", 0), 1);
    EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), "10");
    EXPECT_EQ(game.TextOf("Canvas/Settings/Cash"), "10");
    // The label alone would also show 10 if the amount were just a default, so the key itself must
    // exist in storage.
    EXPECT_TRUE(StoredSettings::HasKey("TotalCash"));
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 0), 10);
    EXPECT_FALSE(game.IsShown("Canvas/LoadingPanel"));

    const auto& started = game.Audio().Started();
    ASSERT_GE(started.size(), 2u);
    // The clip is looked for anywhere in the list, as the order in which music and click start is
    // not part of this check.
    EXPECT_TRUE(std::any_of(started.begin(), started.end(), [](const auto& v) {
        return v.clip == "click" && v.oneShot;
    })) << "opening the daily reward plays click 0";
    EXPECT_TRUE(SfxHandler::Instance->IsMusicAlreadyPlaying());
}

TEST(StartUp, SecondStartShowsTheMenuWithoutTheDailyReward) {
    GameScene game;
    // 1 is the value that a first start leaves behind, as the test above checks, so this stands
    // for the second start.
    StoredSettings::SetInt("DailyReward", 1);
    StoredSettings::SetInt("CurrentCharacter", 1);
    game.Load();
    game.Step();
    EXPECT_TRUE(game.IsShown("Canvas/MM_Panel"));
    EXPECT_FALSE(game.IsShown("Canvas/DailyRewardPanel"));
    EXPECT_TRUE(game.IsShown("MM_data/MMChar1"));
    EXPECT_FALSE(game.IsShown("MM_data/MMChar0"));
}

TEST(StartUp, APlayingMissionStartsSetUpAtOnceAndIsClearedSoThatAQuitShowsTheMenu) {
    GameScene game;
    StoredSettings::SetInt("PlayingMission", 1);
    game.Load();
    game.Step();
    EXPECT_FALSE(game.IsShown("Canvas/MM_Panel"));
    EXPECT_TRUE(game.IsShown("Canvas/LoadingPanel")) << "set-up began";
    EXPECT_FALSE(game.IsShown("Canvas/DailyRewardPanel"));
    // The default of 7 tells a stored 0 from a missing key: if the key had been deleted, this
    // would read 7 and fail.
    EXPECT_EQ(StoredSettings::GetInt("PlayingMission", 7), 0);
    EXPECT_EQ(game.TextOf("Canvas/MM_Panel/Cash"), "10") << "the cash labels are refreshed in both cases";
}

TEST(StartUp, WithoutASoundManagerStartUpCompletesSilently) {
    GameScene game;
    game.Load();
    // The manager goes after the load but before the first frame. Clearing the record next drops
    // whatever the load itself started, so the empty list below speaks for the frame alone.
    game.GetEngine().DestroyNow(game.Find("Sound"));
    game.Audio().ClearStarted();
    game.Step();
    EXPECT_FALSE(SfxHandler::Instance);
    EXPECT_TRUE(game.IsShown("Canvas/DailyRewardPanel"));
    EXPECT_TRUE(game.Audio().Started().empty());
    EXPECT_EQ(game.CountLog("fault"), 0);
}

TEST(StartUp, SceneLoadsKeepExactlyOneSoundManagerWhoseMusicRestarts) {
    GameScene game;
    game.Load();
    game.Step();
    SfxHandler* first = SfxHandler::Instance.Get();
    // Each reload brings the scene's own sound object in again, and the two steps give that copy
    // time to remove itself before the next load.
    for (int load = 0; load < 2; ++load) {
        game.Reload();
        game.Step(2);
    }
    EXPECT_EQ(SfxHandler::Instance.Get(), first);
    EXPECT_EQ(game.ActiveScene().Find("Sound"), nullptr) << "the copies removed themselves";
    EXPECT_EQ(game.GetEngine().Scenes().PersistentScene().Roots().size(), 1u);
    // Held in a local so that both iterators below come from the same container.
    const auto playing = game.Audio().Playing();
    EXPECT_EQ(std::count_if(playing.begin(), playing.end(), [](const auto& v) { return v.clip == "music"; }),
              1);
    EXPECT_EQ(game.CountLog("fault"), 0);
}

TEST(StartUp, PlayFromTheMenuSetsUpTheCurrentMission) {
    GameScene game;
    StoredSettings::SetInt("CurrentMission", 2);
    game.Load();
    game.Step();
    // Forgets the sounds of start-up, so that entry 0 below is the first sound of the button
    // press.
    game.Audio().ClearStarted();
    game.Manager().PlayGame();
    EXPECT_EQ(game.Audio().Started().at(0).clip, "click");
    game.StepSeconds(2.0f);
    EXPECT_FALSE(game.IsShown("Canvas/MM_Panel"));
    // The stored mission counts from 0 and the label from 1, so a stored 2 opens M2 under the
    // title 3.
    EXPECT_TRUE(game.IsShown("Missions/M2"));
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/MissionNoTxt"), "Task No 3");
}

// Numbers no writer of the game stores (an old build, a hand-edited file) once left the loading cover up
// for good; they are read as the nearest valid ones and written back at the next save.
TEST(StartUp, StoredChoicesOutsideTheScenesListsAreReadAsTheNearestValidOnes) {
    struct Case {
        const char* key;
        int stored;
        int read;
    };
    // A mission past the end is expected as 49, the last one, while a gun or character past the
    // end is expected as 0, although gun 2 is accepted further down. Negative numbers become 0 for
    // all three keys. 50 is the first mission number out of range.
    const Case cases[] = {
        {"CurrentMission", 999, 49}, {"CurrentMission", -1, 0}, {"CurrentMission", 50, 49},
        {"CurrentGun", 5, 0},        {"CurrentGun", -2, 0},     {"CurrentCharacter", 5, 0},
        {"CurrentCharacter", -1, 0},
    };
    for (const Case& c : cases) {
        GameScene game;
        StoredSettings::SetInt(c.key, c.stored);
        // Goes straight into mission set-up, so the bad number is put to use and not just read for
        // the menu.
        StoredSettings::SetInt("PlayingMission", 1);
        game.Load();
        game.StepSeconds(3.0f);
        // 77 is no case's expected value, so a key missing from storage fails here.
        EXPECT_EQ(StoredSettings::GetInt(c.key, 77), c.read) << c.key << " " << c.stored;
        EXPECT_EQ(
            game.CountLog(std::string("\"") + c.key + "\" " + std::to_string(c.stored) + " is none of the"),
            1)
            << c.key << " " << c.stored;
        EXPECT_EQ(game.CountLog("fault"), 0) << c.key << " " << c.stored;
        EXPECT_FALSE(game.IsShown("Canvas/LoadingPanel"))
            << c.key << " " << c.stored << ": the mission began";
        EXPECT_TRUE(game.IsShown("Canvas/Gp_Panel")) << c.key << " " << c.stored;
    }
    // The counterpart with numbers inside the lists: they must stay as stored and bring no log
    // line.
    GameScene valid;
    StoredSettings::SetInt("CurrentMission", 49);
    StoredSettings::SetInt("CurrentGun", 2);
    StoredSettings::SetInt("CurrentCharacter", 1);
    valid.Load();
    valid.Step();
    EXPECT_EQ(StoredSettings::GetInt("CurrentMission", 0), 49) << "the last mission is a valid one";
    EXPECT_EQ(StoredSettings::GetInt("CurrentGun", 0), 2);
    EXPECT_EQ(StoredSettings::GetInt("CurrentCharacter", 0), 1);
    EXPECT_EQ(valid.CountLog("is none of the"), 0);
}
