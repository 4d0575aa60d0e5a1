// A sound player on a scene object: its own clip (music, a loop) and any number of overlapping one-shots.
#pragma once

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class AudioSystem;

// Volume and mute apply at once to everything the source plays, one-shots included; pitch applies at once
// to the source's own clip and to later one-shots, while a one-shot keeps the pitch it started at. A source
// plays only while it is enabled on an active object; disabling, deactivating or destroying it stops
// all its sounds.
class AudioSource : public Component {
public:
    Asset<AudioClip> Clip() const { return clip_; }
    // A new clip stops the source's own clip (one-shots play on).
    void SetClip(Asset<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Plays the clip from its start, replacing the source's own clip if it was playing; with no clip it
    // only stops that.
    void Play();
    // Stops the source's own clip and its one-shots.
    void Stop();
    // Plays `clip` over whatever the source plays, at the source's volume times `volumeScale`.
    void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1.0f);
    // Whether the source's own clip is playing; one-shots do not count.
    bool IsPlaying() const;
    VANTAGE_OPS(Play, Stop, SetVolume, SetPitch, SetLoop, SetMute);

protected:
    // With playOnAwake the clip starts every time the source is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    bool CanPlay(const char* what) const;
    AudioSystem* System() const;
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void StopAll();
    void ApplyVolume();
    void DropFinishedOneShots(AudioSystem& system);

    Asset<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    VANTAGE_FIELDS(clip_, volume_, pitch_, loop_, playOnAwake_, mute_);

    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool destroyed_ = false;
};

}  // namespace vantage
