/*
 * Plays effects through SfxHandler in a loaded scene and reads from the test audio output which
 * voices were started and which still sound. Started() records each voice as it began, Playing()
 * shows it as it is now, and the voice id links the two. The log of started voices is cleared
 * after the first frame, so that it holds only the effects under test.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "menu/SfxHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FaultGuard.h"
#include "platform/data/AssetRegistry.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

TEST(SfxHandler, GunShotsOverlapAtIndependentRandomPitches) {
    GameScene game;
    game.Load();
    game.Step();
    game.Audio().ClearStarted();
    const auto shot = game.GetEngine().Get<AssetRegistry>().Resolve<AudioClip>("clip:shot");
    for (int i = 0; i < 20; ++i) {
        SfxHandler::Instance->PlayGunShot(shot);
    }
    const auto& started = game.Audio().Started();
    ASSERT_EQ(started.size(), 20u);
    // Both start outside the allowed 0.9 to 1.2, on the far side, so the first voice replaces them
    // both.
    float lowest = 2.0f;
    float highest = 0.0f;
    for (const auto& voice : started) {
        EXPECT_TRUE(voice.oneShot);
        EXPECT_GE(voice.pitch, 0.9f);
        EXPECT_LE(voice.pitch, 1.2f);
        lowest = std::min(lowest, voice.pitch);
        highest = std::max(highest, voice.pitch);
    }
    // A fixed pitch would pass the range checks above; the spread shows that it varies.
    EXPECT_GT(highest - lowest, 0.05f);
    const auto playing = game.Audio().Playing();
    ASSERT_EQ(std::count_if(playing.begin(), playing.end(), [](const auto& v) { return v.clip == "shot"; }),
              20)
        << "all twenty shots sound at once";
    // A later shot's pitch must not carry over to the shots already sounding.
    for (const auto& voice : playing) {
        // Other voices, such as the music, may sound at the same time and have no entry to compare
        // with.
        if (voice.clip != "shot") {
            continue;
        }
        const auto start =
            std::find_if(started.begin(), started.end(), [&](const auto& s) { return s.id == voice.id; });
        ASSERT_NE(start, started.end());
        EXPECT_FLOAT_EQ(voice.pitch, start->pitch) << "shot " << (start - started.begin());
    }
}

TEST(SfxHandler, OneShotsPlayAtTheirVolumeScalesAndABadIndexPlaysNothing) {
    GameScene game;
    game.Load();
    game.Step();
    game.Audio().ClearStarted();
    SfxHandler::Instance->PlayGameWinSound();
    SfxHandler::Instance->PlayGameLoseSound();
    // Index 3 faults inside the call. The guard catches it and returns false, and the count of two
    // voices below shows that nothing was started.
    EXPECT_FALSE(FaultGuard::Run(nullptr, "button", [] { SfxHandler::Instance->PlayBtnSfx(3); }));
    const auto& started = game.Audio().Started();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].clip, "win");
    EXPECT_FLOAT_EQ(started[0].loudness, 0.8f);
    EXPECT_EQ(started[1].clip, "lose");
    EXPECT_FLOAT_EQ(started[1].loudness, 0.5f);
    EXPECT_TRUE(SfxHandler::Instance->IsMusicAlreadyPlaying()) << "effects do not interrupt the music";
}
