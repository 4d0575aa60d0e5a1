// The audio output of the desktop and browser games: every voice is an OpenAL source playing the buffer
// that its clip was sent to once, at its first play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "platform/audio/AudioBackend.h"

namespace vantage {

// Sounds are not placed in space: every source sits on the listener. A pitch of 0 holds a voice where it
// is (OpenAL refuses a zero pitch), and a higher pitch lets it go on. One backend is open at a time; it
// owns the process's current OpenAL context.
class OpenAlBackend : public AudioBackend {
public:
    // The named output device, or the system's default one when the name is empty. When none opens the
    // game goes on silent: the silent backend comes back, with one log line.
    static std::unique_ptr<AudioBackend> Open(const std::string& deviceName = {});
    // The same in two steps, for a device opened on another thread: TryOpen calls OpenAL alone and logs
    // nothing (null when the device does not open); OrSilent, on the thread that logs, gives the silent
    // backend and the log line in its place.
    static std::unique_ptr<AudioBackend> TryOpen(const std::string& deviceName = {});
    static std::unique_ptr<AudioBackend> OrSilent(std::unique_ptr<AudioBackend> opened,
                                                  const std::string& deviceName = {});
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetListenerVolume(float volume) override;
    // OpenAL mixes on its own thread; once a frame the voices that came to their end are let go.
    void Advance(double realSeconds) override;

    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    // Clips sent to the output so far, each once.
    int BufferCount() const { return static_cast<int>(buffers_.size()); }

private:
    struct Voice {
        VoiceId id = 0;
        unsigned int source = 0;
        bool held = false;  // paused by a zero pitch
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void Release(Voice& voice);
    // The clip's buffer, sent to the output at its first play; 0 when the output refuses it.
    unsigned int BufferOf(const AudioClip& clip);
    static bool IsSounding(const Voice& voice);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Voice> voices_;
    // Every clip played, by serial, with its buffer (0 for one the output refused, logged once). Kept until
    // the output closes: a game plays a fixed set of clips.
    std::unordered_map<std::uint64_t, unsigned int> buffers_;
    VoiceId nextId_ = 1;
    bool warnedNoSource_ = false;
};

}  // namespace vantage
