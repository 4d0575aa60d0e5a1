/*
 * Plays voices as OpenAL sources and shares one buffer among all the voices of a clip. StartVoice
 * gets the buffer from BufferOf, sets up a source and files it in voices_ under a new id, by which
 * the other calls find it. Advance releases the sources that have finished, so it has to run
 * regularly. An id whose voice has ended or never started is simply not found, and calls with it
 * do nothing.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"

namespace vantage {

std::unique_ptr<AudioBackend> OpenAlBackend::Open(const std::string& deviceName) {
    return OrSilent(TryOpen(deviceName), deviceName);
}

std::unique_ptr<AudioBackend> OpenAlBackend::TryOpen(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
    // The steps can fail one by one, so the cleanup undoes just those that succeeded, the context
    // before its device.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        return nullptr;
    }
    // Sources sit on the listener and do not fade with distance.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioBackend>(new OpenAlBackend(device, context));
}

std::unique_ptr<AudioBackend> OpenAlBackend::OrSilent(std::unique_ptr<AudioBackend> opened,
                                                      const std::string& deviceName) {
    if (opened) {
        return opened;
    }
    Log::Warning("audio: no output device " +
                 (deviceName.empty() ? std::string("(the default)") : deviceName) +
                 " opens; the game plays silent");
    return std::make_unique<SilentAudioBackend>();
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    voices_.reserve(32);
}

// The order matters: OpenAL will not delete a buffer that a source still uses, so voices go first.
// The deletions need the context current, and the context must be gone before its device closes.
OpenAlBackend::~OpenAlBackend() {
    for (Voice& voice : voices_) {
        Release(voice);
    }
    for (auto& [serial, buffer] : buffers_) {
        if (buffer != 0) {
            alDeleteBuffers(1, &buffer);
        }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlBackend::Release(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    alDeleteSources(1, &voice.source);
}

unsigned int OpenAlBackend::BufferOf(const AudioClip& clip) {
    // The entry goes in as 0 before the upload is tried. If that fails the 0 stays, so later plays
    // return early without another attempt or log line.
    const auto [found, added] = buffers_.try_emplace(clip.serial.Value(), 0u);
    if (!added) {
        return found->second;
    }
    const std::vector<float>& clipSamples = clip.Samples();
    std::vector<std::int16_t> samples(clipSamples.size());
    std::transform(clipSamples.begin(), clipSamples.end(), samples.begin(), [](float s) {
        // Samples that are not finite become silence; the rest scale so that 1 gives 32767, -1
        // gives -32767 and 0.5 gives 16384.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    // Clears any earlier error, so the check below sees only those from creating and filling this
    // buffer.
    alGetError();
    unsigned int buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("audio: clip " + clip.name + " cannot be sent to the output");
        return 0;
    }
    found->second = buffer;
    return buffer;
}

// Returns a fresh id even when nothing can be played; such an id is not in voices_, so
// IsVoicePlaying answers false for it.
VoiceId OpenAlBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id = nextId_++;
    // An empty clip has nothing to play, looping or not.
    const std::vector<float>& clipSamples = clip.Samples();
    if (clipSamples.empty() || clip.sampleRate <= 0) {
        return id;
    }
    const unsigned int buffer = BufferOf(clip);
    if (buffer == 0) {
        return id;
    }
    alGetError();
    Voice voice;
    voice.id = id;
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) {
        if (!warnedNoSource_) {
            warnedNoSource_ = true;
            Log::Warning("audio: the output has no free voice; sounds past " +
                         std::to_string(voices_.size()) + " at once are not heard");
        }
        return id;
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(voice.source, AL_GAIN, settings.volume);
    alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    voices_.push_back(voice);
    // The voice must already be in voices_, since SetVoicePitch looks it up by id. A pitch of 0
    // marks the stored copy as held, not the local one, so that copy is tested below; playback
    // then begins when a higher pitch arrives.
    SetVoicePitch(id, settings.pitch);
    if (!voices_.back().held) {
        alSourcePlay(voice.source);
    }
    return id;
}

void OpenAlBackend::StopVoice(VoiceId voice) {
    auto found =
        std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    if (found != voices_.end()) {
        Release(*found);
        voices_.erase(found);
    }
}

void OpenAlBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        alSourcef(found->source, AL_GAIN, volume);
    }
}

void OpenAlBackend::SetVoicePitch(VoiceId voice, float pitch) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    // Written as a negation so that NaN holds the voice too.
    if (!(pitch > 0.0f)) {
        if (!found->held) {
            found->held = true;
            alSourcePause(found->source);
        }
        return;
    }
    alSourcef(found->source, AL_PITCH, pitch);
    if (found->held) {
        found->held = false;
        // Playing a paused source resumes it where it stopped, and one that was never started
        // begins from its first sample.
        alSourcePlay(found->source);
    }
}

void OpenAlBackend::SetVoiceLoop(VoiceId voice, bool loop) {
    if (Voice* found = Find(voice)) {
        alSourcei(found->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

bool OpenAlBackend::IsVoicePlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && IsSounding(*found);
}

// A held voice counts as sounding although its source is paused, or Advance would release it and a
// later pitch could not let it go on.
bool OpenAlBackend::IsSounding(const Voice& voice) {
    if (voice.held) {
        return true;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void OpenAlBackend::SetListenerVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

// Finished sources are given back here because the output has a limited number of them. The time
// step is unused, as OpenAL keeps its own time.
void OpenAlBackend::Advance(double) {
    std::erase_if(voices_, [](Voice& voice) {
        if (IsSounding(voice)) {
            return false;
        }
        Release(voice);
        return true;
    });
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
    return FindVoice(voices_, voice);
}

const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) const {
    return const_cast<OpenAlBackend*>(this)->Find(voice);
}

}  // namespace vantage
