/*
 * Keeps a list of voices and moves them through their clips by arithmetic alone, without output.
 * StartVoice puts a voice in the list, the setters change its settings there, and Advance moves
 * each one on and drops those that have ended. A voice counts as playing just as long as it is in
 * the list, so stopping and ending both mean removal.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {}  // namespace

VoiceId SilentAudioBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    // The id is used up even for an empty clip: the caller gets a fresh one, and IsVoicePlaying
    // answers false for it.
    const VoiceId id = nextId_++;
    Voice voice{id, clip.name, clip.Length(), 0.0, settings};
    if (recording_) {
        // Comes before the length check and the move below, so starts of empty clips are recorded
        // too.
        started_.push_back(Report(voice));
    }
    // An empty clip has nothing to play, looping or not.
    if (voice.length > 0.0) {
        voices_.push_back(std::move(voice));
    }
    return id;
}

void SilentAudioBackend::StopVoice(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->settings.volume = volume;
    }
}

void SilentAudioBackend::SetVoicePitch(VoiceId voice, float pitch) {
    if (Voice* found = Find(voice)) {
        found->settings.pitch = pitch;
    }
}

void SilentAudioBackend::SetVoiceLoop(VoiceId voice, bool loop) {
    if (Voice* found = Find(voice)) {
        found->settings.loop = loop;
    }
}

bool SilentAudioBackend::IsVoicePlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void SilentAudioBackend::Advance(double realSeconds) {
    for (Voice& voice : voices_) {
        voice.position += realSeconds * static_cast<double>(voice.settings.pitch);
        if (voice.settings.loop) {
            // Wraps instead of resetting, so the overshoot is kept: at length 2.0 a position of
            // 4.5 becomes 0.5. StartVoice keeps zero lengths out, so this does not divide by zero.
            voice.position = std::fmod(voice.position, voice.length);
        }
    }
    // The tolerance lets a voice end when summed steps fall a rounding error short of its length.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.settings.loop && v.position + Clock::kWaitTolerance >= v.length;
    });
}

std::vector<SilentAudioBackend::VoiceReport> SilentAudioBackend::Playing() const {
    std::vector<VoiceReport> playing;
    for (const Voice& voice : voices_) {
        playing.push_back(Report(voice));
    }
    return playing;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    return FindVoice(voices_, voice);
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    return const_cast<SilentAudioBackend*>(this)->Find(voice);
}

SilentAudioBackend::VoiceReport SilentAudioBackend::Report(const Voice& voice) const {
    return {voice.id,
            voice.clip,
            voice.settings.volume * listenerVolume_,
            voice.settings.pitch,
            voice.settings.loop,
            voice.settings.oneShot};
}

}  // namespace vantage
