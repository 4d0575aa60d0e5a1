/*
 * Stands between the sources and the output backend: cleans the numbers, then hands each call on.
 * Voice ids come from the backend and pass through unchanged. Only the listener's volume is kept
 * here, and BeginFrame gives the backend its time step.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"

namespace vantage {

namespace {
// The NaN test comes first because std::clamp would hand a NaN straight back.
float Clamped(float value, float high) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, high);
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, std::make_unique<SilentAudioBackend>()) {}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    // Tells a new backend the starting volume, so that both sides agree before the first sound.
    backend_->SetListenerVolume(listenerVolume_);
}

VoiceId AudioSystem::StartVoice(const AudioClip& clip, VoiceSettings settings) {
    settings.volume = Clamped(settings.volume, 1.0f);
    settings.pitch = Clamped(settings.pitch, kMaxPitch);
    return backend_->StartVoice(clip, settings);
}

void AudioSystem::StopVoice(VoiceId voice) {
    backend_->StopVoice(voice);
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume) {
    backend_->SetVoiceVolume(voice, Clamped(volume, 1.0f));
}

void AudioSystem::SetVoicePitch(VoiceId voice, float pitch) {
    backend_->SetVoicePitch(voice, Clamped(pitch, kMaxPitch));
}

void AudioSystem::SetVoiceLoop(VoiceId voice, bool loop) {
    backend_->SetVoiceLoop(voice, loop);
}

// Id 0 means no voice, so it is answered without asking the backend.
bool AudioSystem::IsVoicePlaying(VoiceId voice) const {
    return voice != 0 && backend_->IsVoicePlaying(voice);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = Clamped(volume, 1.0f);
    backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::BeginFrame() {
    backend_->Advance(engine_.GetClock().UnscaledDeltaTime());
}

}  // namespace vantage
