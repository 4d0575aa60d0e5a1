// What makes the game's sounds heard: voices started from clips, and the listener's overall volume.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vantage {

struct AudioClip;

// 0 is no voice; ids are never reused within a backend.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1.0f;  // the source's volume (mute and one-shot scale included), before the listener's
    float pitch = 1.0f;   // playback speed: 2 plays an octave higher in half the time
    bool loop = false;
    bool oneShot = false;  // for reports only; a one-shot plays like any other voice
};

// One implementation per output: silent (tests, headless runs) and OpenAL (desktop, browser). The clip
// is only read inside StartVoice: a backend copies what it needs, so a voice outlives a redefined clip, and
// may keep that copy for the clip's next plays (OpenAL sends each clip to the output once, by its serial).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Unknown and finished voices are ignored.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
    virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
    // False once a voice was stopped or came to the end of a clip it does not loop.
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    // Scales every voice, those already playing included.
    virtual void SetListenerVolume(float volume) = 0;
    // Once a frame with the real (unscaled) time since the last call: mixes, retires finished voices.
    virtual void Advance(double realSeconds) = 0;
};

// The voice of a backend's list with this id, or null when it has ended.
template <class Voice>
Voice* FindVoice(std::vector<Voice>& voices, VoiceId id) {
    const auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices.end() ? nullptr : &*it;
}

}  // namespace vantage
