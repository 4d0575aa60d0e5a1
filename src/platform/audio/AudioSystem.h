// The engine's audio: owns the output backend, keeps the listener's volume and moves voices on each frame.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;

class AudioSystem : public Subsystem {
public:
    static constexpr float kMaxPitch = 3.0f;

    // With the silent backend; the desktop and web runners install one that is heard.
    explicit AudioSystem(Engine& engine);
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);

    // Volumes are clamped to 0..1 and pitches to 0..kMaxPitch (0 holds a voice still) before the backend
    // sees them; values that are not numbers count as 0.
    VoiceId StartVoice(const AudioClip& clip, VoiceSettings settings);
    void StopVoice(VoiceId voice);
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetVoicePitch(VoiceId voice, float pitch);
    void SetVoiceLoop(VoiceId voice, bool loop);
    bool IsVoicePlaying(VoiceId voice) const;

    // The overall output volume, 0..1: it scales every sound, music included, from now on.
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    // Voices move on in real time, so slow motion does not stretch sounds.
    void BeginFrame() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1.0f;
};

}  // namespace vantage
