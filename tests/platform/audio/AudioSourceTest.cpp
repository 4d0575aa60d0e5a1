/*
 * Checks audio sources and the listener volume inside a test scene, with a silent backend that
 * records voices in place of real output. A test acts on a source, steps the harness to let time
 * pass, and then reads the backend: Started() keeps a history of the voices begun, while Playing()
 * holds those still sounding. The clips belong to the fixture, and sources get handles to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "support/AudioCapture.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // A clip of `seconds` of silence at 1000 samples a second: exact lengths, little memory.
    Asset<AudioClip> Clip(const std::string& name, float seconds) {
        auto clip = std::make_unique<AudioClip>();
        clip->name = name;
        clip->sampleRate = 1000;
        // The cast cuts off the fraction, so 0.5 is added to round to the nearest sample; a
        // product of 499.99997 would otherwise lose one.
        clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f + 0.5f), 0.0f);
        clips_.push_back(std::move(clip));
        return Asset<AudioClip>(clips_.back().get());
    }

    // The clip may be left out for sources that play only one-shots.
    AudioSource& Source(const std::string& name, Asset<AudioClip> clip = {}) {
        GameObject& object = harness_.ActiveScene().CreateObject(name);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    // Takes the first playing voice of that clip. It gives -1 when there is none, so a voice that
    // has ended fails even a comparison with 0.
    float LoudnessOf(const std::string& clip) const {
        for (const auto& voice : audio_.Playing()) {
            if (voice.clip == clip) {
                return voice.loudness;
            }
        }
        return -1.0f;
    }

    test::SceneHarness harness_;
    // Taken from the harness's engine, so it must stay declared after harness_.
    SilentAudioBackend& audio_ = test::CaptureAudio(harness_.GetEngine());
    // Owns the clips behind the handles. Holding them by pointer keeps their addresses fixed when
    // the vector grows.
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLengthOverThePitchInRealTime) {
    struct Case {
        float length;
        float pitch;
        float timeScale;
        float endsAfter;  // real seconds
    };
    // The end comes after length divided by pitch: 1 s at pitch 2 lasts 0.5 s, and 0.5 s at pitch
    // 0.5 lasts 1 s. With pitch 5 held to 3, 0.5 s lasts about 0.167 s. The time scale has no part
    // in it.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f},        {1.0f, 2.0f, 1.0f, 0.5f},
        {0.5f, 0.5f, 1.0f, 1.0f},        {1.0f, 1.0f, 0.1f, 1.0f},  // slow motion does not stretch sounds
        {0.5f, 5.0f, 1.0f, 0.5f / 3.0f},                            // pitch is held to 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.length << " s at pitch " << c.pitch << ", time scale " << c.timeScale);
        AudioSource& source = Source("Speaker", Clip("beep", c.length));
        source.SetPitch(c.pitch);
        harness_.GetEngine().GetClock().SetTimeScale(c.timeScale);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // Looks once 0.05 s before the expected end and once at it, so that stopping early and
        // stopping late both fail.
        harness_.StepSeconds(c.endsAfter - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        harness_.StepSeconds(0.05f);
        EXPECT_FALSE(source.IsPlaying());
        harness_.GetEngine().DestroyNow(source.GetGameObject());
    }
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource& music = Source("Music", Clip("theme", 0.5f));
    music.SetLoop(true);
    music.Play();
    // Six times the clip's length, so it must have started over several times.
    harness_.StepSeconds(3.0f);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(audio_.Playing().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotInterruptTheSourcesOwnClip) {
    AudioSource& source = Source("Sfx", Clip("theme", 10.0f));
    source.SetVolume(0.5f);
    source.Play();
    const Asset<AudioClip> shot = Clip("shot", 0.3f);
    source.PlayOneShot(shot);
    // A frame passes between the two shots, so the second starts while the first, 0.3 s long, is
    // still sounding.
    harness_.Step();
    source.PlayOneShot(shot, 0.8f);

    ASSERT_EQ(audio_.Started().size(), 3u);
    EXPECT_FALSE(audio_.Started()[0].oneShot);
    EXPECT_TRUE(audio_.Started()[1].oneShot);
    // Loudness is the source's volume times the shot's own scale: 0.5 * 1 for the first, where the
    // scale is left out, and 0.5 * 0.8 = 0.4 for the second.
    EXPECT_FLOAT_EQ(audio_.Started()[1].loudness, 0.5f);
    EXPECT_FLOAT_EQ(audio_.Started()[2].loudness, 0.4f);
    EXPECT_EQ(audio_.Playing().size(), 3u);

    // Long enough for both 0.3 s shots to end, which leaves the 10 s theme alone.
    harness_.StepSeconds(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(audio_.Playing().size(), 1u);
    EXPECT_EQ(audio_.Playing()[0].clip, "theme");

    // Play restarts the source's own clip; it never plays twice over itself.
    source.Play();
    // The old voice gives way to the new one, so one is playing, while the history of starts grows
    // from three to four.
    EXPECT_EQ(audio_.Playing().size(), 1u);
    EXPECT_EQ(audio_.Started().size(), 4u);
    EXPECT_FALSE(audio_.Started()[3].oneShot);
}

TEST_F(AudioSourceTest, OneShotsAreNotTheSourcesOwnClipAndStopStopsThemToo) {
    AudioSource& source = Source("Sfx");
    source.PlayOneShot(Clip("click", 1.0f));
    // IsPlaying answers for the source's own clip only, even though the backend has a voice
    // sounding.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio_.Playing().size(), 1u);
    source.Stop();
    EXPECT_TRUE(audio_.Playing().empty());
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverySoundPlayingOrToCome) {
    AudioSource& music = Source("Music", Clip("theme", 10.0f));
    music.SetVolume(0.8f);
    music.Play();
    AudioSource& sfx = Source("Sfx");
    sfx.PlayOneShot(Clip("shot", 5.0f), 0.5f);

    // The listener volume multiplies what each voice already has: the theme goes from 0.8 to 0.4,
    // and the shot from 0.5 to 0.25.
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_FLOAT_EQ(LoudnessOf("theme"), 0.4f);
    EXPECT_FLOAT_EQ(LoudnessOf("shot"), 0.25f);

    sfx.PlayOneShot(Clip("reload", 5.0f));
    // This shot starts after the change and gets the listener volume from the beginning: 1 * 1 *
    // 0.5.
    EXPECT_FLOAT_EQ(audio_.Started().back().loudness, 0.5f);

    AudioListener::SetVolume(0.0f);
    for (const auto& voice : audio_.Playing()) {
        EXPECT_EQ(voice.loudness, 0.0f) << voice.clip;
    }
    // A volume above the range is held to 1, not refused.
    AudioListener::SetVolume(7.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnceToWhatTheSourcePlaysAndPitchToItsOwnClip) {
    AudioSource& source = Source("Music", Clip("theme", 10.0f));
    source.Play();
    source.PlayOneShot(Clip("shot", 5.0f), 0.5f);

    // The shot keeps its own scale under the new volume: 0.2 * 0.5 = 0.1.
    source.SetVolume(0.2f);
    EXPECT_FLOAT_EQ(LoudnessOf("theme"), 0.2f);
    EXPECT_FLOAT_EQ(LoudnessOf("shot"), 0.1f);

    source.SetMute(true);
    EXPECT_EQ(LoudnessOf("theme"), 0.0f);
    // Muting takes the loudness to 0 but does not stop the clip, so it is still there to return to
    // 0.2 when unmuted.
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    EXPECT_FLOAT_EQ(LoudnessOf("theme"), 0.2f);

    // The new pitch reaches the theme, which is already playing, and the echo, which starts
    // afterwards. The shot began earlier and keeps the pitch of 1 it started with.
    source.SetPitch(1.2f);
    source.PlayOneShot(Clip("echo", 5.0f));
    for (const auto& voice : audio_.Playing()) {
        EXPECT_FLOAT_EQ(voice.pitch, voice.clip == "shot" ? 1.0f : 1.2f) << voice.clip;
    }
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, SourcesFallSilentWhenDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* what;
        void (*silence)(AudioSource&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and fit in the
    // table.
    const Case cases[] = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"deactivated", [](AudioSource& s) { s.GetGameObject().SetActive(false); }},
        {"parent deactivated",
         [](AudioSource& s) { s.GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(false); }},
        {"destroyed",
         [](AudioSource& s) { s.GetGameObject().GetScene().GetEngine().Destroy(s.GetGameObject()); }},
        {"new clip", [](AudioSource& s) { s.SetClip({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = harness_.ActiveScene().CreateObject("Parent");
        GameObject& child = harness_.ActiveScene().CreateObject("Speaker", &parent.GetTransform());
        AudioSource& source = child.AddComponent<AudioSource>();
        source.SetClip(Clip("theme", 10.0f));
        source.SetLoop(true);
        source.Play();
        // The "new clip" case plays no one-shot and so tests the source's own clip alone; the
        // other cases have to silence both voices.
        if (std::string(c.what) != "new clip") {
            source.PlayOneShot(Clip("shot", 5.0f));
        }
        c.silence(source);
        // The backend is read after one more frame, so a case has until then to fall silent.
        harness_.Step();
        EXPECT_TRUE(audio_.Playing().empty());
        harness_.GetEngine().DestroyNow(parent);
    }
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayWithALogLine) {
    AudioSource& source = Source("Speaker", Clip("theme", 1.0f));
    source.GetGameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(Clip("shot", 1.0f));
    // Checks the history and not just the playing voices, so a sound begun and cut off at once
    // would fail too.
    EXPECT_TRUE(audio_.Started().empty());
    EXPECT_EQ(harness_.CountLog("AudioSource on Speaker: Play refused"), 1);
    EXPECT_EQ(harness_.CountLog("AudioSource on Speaker: PlayOneShot refused"), 1);

    // This object is active, so the log line has to come from the missing clip and not from an
    // inactive source.
    GameObject& active = harness_.ActiveScene().CreateObject("Active");
    active.AddComponent<AudioSource>().PlayOneShot({});
    EXPECT_EQ(harness_.CountLog("PlayOneShot was given no clip"), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    GameObject& object = harness_.ActiveScene().CreateObject("Ambience");
    // Deactivated before the component is added, so that the clip can be set before the source is
    // first enabled. Play on awake is never switched on here, so the test also relies on it being
    // the default.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(Clip("wind", 10.0f));
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // One start for each of the two times the object was activated.
    EXPECT_EQ(audio_.Started().size(), 2u);

    source.SetPlayOnAwake(false);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceType, IsKnownToSceneFilesWithItsFieldsAndOperations) {
    const ComponentType* type = TypeRegistry::Find("AudioSource");
    // Stops the test here if the type is unknown, since the pointer is used below.
    ASSERT_NE(type, nullptr);
    // Fields and operations are looked up by these exact strings, so renaming one in the registry
    // fails here.
    for (const char* field : {"Clip", "Volume", "Pitch", "Loop", "PlayOnAwake", "Mute"}) {
        EXPECT_NE(type->FindField(field), nullptr) << field;
    }
    EXPECT_EQ(type->FindField("Clip")->kind, "AudioClip asset");
    for (const char* operation : {"Play", "Stop", "SetVolume", "SetPitch", "SetLoop", "SetMute"}) {
        EXPECT_NE(type->FindOperation(operation), nullptr) << operation;
    }
}

}  // namespace
