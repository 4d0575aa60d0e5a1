// The audio output of tests and headless runs: nothing is heard, but voices play for their clip's length.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace vantage {

class SilentAudioBackend : public AudioBackend {
public:
    // What a voice sounds like: `loudness` is its volume times the listener's.
    struct VoiceReport {
        VoiceId id;
        std::string clip;
        float loudness;
        float pitch;
        bool loop;
        bool oneShot;
    };

    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    // A voice moves on by realSeconds times its pitch; one that does not loop ends at its clip's length.
    void Advance(double realSeconds) override;

    // Tests turn the recording on; headless runs leave it off so that it does not grow.
    void SetRecording(bool recording) { recording_ = recording; }
    // Every voice started while recording, as it was at its start.
    const std::vector<VoiceReport>& Started() const { return started_; }
    void ClearStarted() { started_.clear(); }
    // The voices playing now, as they sound now.
    std::vector<VoiceReport> Playing() const;

private:
    struct Voice {
        VoiceId id;
        std::string clip;
        double length;
        double position;
        VoiceSettings settings;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    VoiceReport Report(const Voice& voice) const;

    std::vector<Voice> voices_;
    std::vector<VoiceReport> started_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1.0f;
    bool recording_ = false;
};

}  // namespace vantage
