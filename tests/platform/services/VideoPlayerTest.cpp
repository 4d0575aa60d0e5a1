/*
 * Steps a video player through game time to check when it starts, ends, loops and refuses to play.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/VideoPlayer.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(VideoPlayer, PlaysForItsLengthInGameTimeAndStopsWhenDisabled) {
    test::SceneHarness harness;
    GameObject& surface = harness.ActiveScene().CreateObject("VideoImage");
    // Inactive until the length is set, because activation starts playback.
    surface.SetActive(false);
    VideoPlayer& video = surface.AddComponent<VideoPlayer>();
    video.SetLength(2.0f);
    surface.SetActive(true);  // plays on awake
    EXPECT_TRUE(video.IsPlaying());
    harness.StepSeconds(1.5f);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_NEAR(video.PlayTime(), 1.5f, 1e-4f);
    // 1.5 s plus 0.5 s reaches the 2 s length, which stops playback and resets the time.
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.PlayTime(), 0.0f);

    video.SetLoop(true);
    video.Play();
    // 5 s of a 2 s clip is two full loops and 1 s of the third.
    harness.StepSeconds(5.0f);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_NEAR(video.PlayTime(), 1.0f, 1e-3f);

    surface.SetActive(false);
    EXPECT_FALSE(video.IsPlaying());
    video.Play();
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(harness.CountLog("VideoPlayer on VideoImage: Play refused"), 1);
}
