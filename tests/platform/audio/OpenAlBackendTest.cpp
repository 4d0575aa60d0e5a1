/*
 * Plays short generated tones through an audio backend and checks how its voices start, hold,
 * loop, stop and end, and how clips share buffers. The fixture opens the backend before a test
 * body runs and keeps two pointers to the one object: the base pointer starts and steers voices,
 * the derived one reads the voice and buffer counts. Because playback follows real time, the tests
 * poll against a clock instead of counting frames.
 */
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {
// The sample count is cut to a whole number: 0.05 seconds times 22050 is 1102.5, so 1102 samples.
// The peak of 0.5 leaves room for a caller to double the samples and stay within -1 to 1.
AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = 22050;
    clip.samples.resize(static_cast<std::size_t>(seconds * 22050.0f));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    }
    return clip;
}

// OpenAL Soft's "null" output mixes in real time without a sound card, so voices start, play and end
// on any machine.
class OpenAlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver choice must be in the environment before the backend opens OpenAL; the last
        // argument replaces a value that is already set.
        setenv("ALSOFT_DRIVERS", "null", 1);
        backend_ = OpenAlBackend::Open();
        // Open can hand back a silent backend instead, in which case the cast gives null and the
        // test is skipped. Test bodies therefore use openAl_ without checking it.
        openAl_ = dynamic_cast<OpenAlBackend*>(backend_.get());
        if (openAl_ == nullptr) {
            GTEST_SKIP() << "OpenAL Soft's null output does not open here";
        }
    }

    // Advances once a frame until the voice ends; false if it plays on past `seconds`.
    bool EndsWithin(VoiceId voice, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // The step passed in is nominal; the sleep below lets real time go by for the mixer,
            // and the clock alone bounds the loop.
            backend_->Advance(1.0 / 60.0);
            if (!backend_->IsVoicePlaying(voice)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    // Declared before the backend, so it is destroyed after it.
    test::SceneHarness harness_;
    std::unique_ptr<AudioBackend> backend_;
    // A second view of the object backend_ owns; it must not be deleted or used past it.
    OpenAlBackend* openAl_ = nullptr;
};

TEST(OpenAlBackendOpen, FallsBackToSilenceWithOneLogLine) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::SceneHarness harness;
    const std::unique_ptr<AudioBackend> backend = OpenAlBackend::Open("no such output device");
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(harness.CountLog("audio: no output device no such output device opens"), 1);
    // A total of one shows that the fallback logs nothing besides the line counted above.
    EXPECT_EQ(harness.LogLines().size(), 1u);
}

TEST_F(OpenAlBackendTest, VoicesPlayToTheirEndOrUntilStopped) {
    const AudioClip shot = Tone(0.1f);
    const VoiceId once = backend_->StartVoice(shot, {0.8f, 1.0f, false, true});
    EXPECT_TRUE(backend_->IsVoicePlaying(once));
    EXPECT_TRUE(EndsWithin(once, 2.0));
    EXPECT_EQ(openAl_->VoiceCount(), 0);

    const VoiceId music = backend_->StartVoice(shot, {0.5f, 1.0f, true, false});
    // Three lengths of the 0.1 second tone pass here, so only a looping voice is still playing.
    EXPECT_FALSE(EndsWithin(music, 0.3));
    // With looping off, the voice runs out its current pass and ends by itself.
    backend_->SetVoiceLoop(music, false);
    EXPECT_TRUE(EndsWithin(music, 2.0));

    // Five seconds is far too long to end unaided before the check below, so it is the stop that
    // ends the voice.
    const VoiceId stopped = backend_->StartVoice(Tone(5.0f), {1.0f, 1.0f, false, false});
    backend_->StopVoice(stopped);
    EXPECT_FALSE(backend_->IsVoicePlaying(stopped));
    // Stopping a voice twice must do no harm and leave the count at zero.
    backend_->StopVoice(stopped);
    EXPECT_EQ(openAl_->VoiceCount(), 0);

    // Nothing to play, and ids that were never given out, are quietly not playing.
    const VoiceId empty = backend_->StartVoice(AudioClip{}, {});
    EXPECT_NE(empty, 0u);
    EXPECT_FALSE(backend_->IsVoicePlaying(empty));
    EXPECT_FALSE(backend_->IsVoicePlaying(9999));
    // There is nothing to compare: the call just has to return for an unknown id.
    backend_->SetVoiceVolume(9999, 0.5f);
}

TEST_F(OpenAlBackendTest, AZeroPitchHoldsAVoiceUntilThePitchReturns) {
    const AudioClip shot = Tone(0.05f);
    const VoiceId voice = backend_->StartVoice(shot, {1.0f, 0.0f, false, false});
    EXPECT_FALSE(EndsWithin(voice, 0.3));
    // At double pitch the 0.05 second tone needs about 0.025 seconds, well inside the limit.
    backend_->SetVoicePitch(voice, 2.0f);
    EXPECT_TRUE(EndsWithin(voice, 2.0));
}

TEST_F(OpenAlBackendTest, EachClipIsSentToTheOutputOnceAndACopyIsAClipOfItsOwn) {
    const AudioClip shot = Tone(0.05f);
    const VoiceId first = backend_->StartVoice(shot, {1.0f, 1.0f, false, true});
    // A different pitch does not call for a second buffer; it belongs to the voice, not to the
    // samples.
    const VoiceId second = backend_->StartVoice(shot, {1.0f, 1.5f, false, true});
    EXPECT_TRUE(backend_->IsVoicePlaying(first));
    EXPECT_TRUE(backend_->IsVoicePlaying(second));
    EXPECT_EQ(openAl_->BufferCount(), 1);
    EXPECT_TRUE(EndsWithin(first, 2.0));
    EXPECT_TRUE(EndsWithin(second, 2.0));
    // The buffer outlives the voices that played it.
    EXPECT_TRUE(backend_->IsVoicePlaying(backend_->StartVoice(shot, {})));
    EXPECT_EQ(openAl_->BufferCount(), 1);

    AudioClip louder = shot;
    for (float& sample : louder.samples) {
        sample *= 2.0f;
    }
    // The copy shares its name and rate with the first clip, so neither may be what identifies a
    // buffer.
    EXPECT_TRUE(backend_->IsVoicePlaying(backend_->StartVoice(louder, {})));
    EXPECT_EQ(openAl_->BufferCount(), 2);
}

}  // namespace
