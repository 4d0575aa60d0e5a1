/*
 * Turns the component's settings into voices of the AudioSystem and remembers their ids: voice_
 * for the source's own clip, with 0 for none, and oneShots_ for the rest. Play and PlayOneShot
 * pass through CanPlay first, while the setters for volume, mute, pitch and loop store their value
 * and push it to voices already started. Stop, OnDisable and OnDestroy all end in StopAll, which
 * silences the voices and forgets their ids.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(AudioSource);

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    if (AudioSystem* system = System(); system != nullptr && voice_ != 0) {
        system->StopVoice(voice_);
    }
    voice_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

// Muting sends volume 0 instead of stopping the voices, so they run on and unmuting picks them up
// wherever they have got to.
void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    // One-shots keep the pitch they started with, so quick shots at random pitches each keep their own.
    if (AudioSystem* system = System()) {
        system->SetVoicePitch(voice_, pitch_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* system = System()) {
        system->SetVoiceLoop(voice_, loop_);
    }
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    AudioSystem& system = GetEngine().Get<AudioSystem>();
    // The old voice goes first: overwriting its id would leave it sounding with nothing here able
    // to stop it.
    system.StopVoice(voice_);
    voice_ = 0;
    if (clip_) {
        voice_ = system.StartVoice(*clip_, {EffectiveVolume(1.0f), pitch_, loop_, false});
    }
}

void AudioSource::Stop() {
    StopAll();
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    if (!clip) {
        Log::Warning("AudioSource on " + GetGameObject().Path() + ": PlayOneShot was given no clip");
        return;
    }
    AudioSystem& system = GetEngine().Get<AudioSystem>();
    // Pruning at each new one-shot keeps the list from growing with every shot ever fired.
    DropFinishedOneShots(system);
    // Only the lower end is limited here, since AudioSystem clamps the product: scale 2 gives 0.8
    // at volume 0.4 and 1 at volume 0.8. The unclamped scale is stored so that ApplyVolume can
    // work the product out again.
    volumeScale = std::max(0.0f, volumeScale);
    const VoiceId voice = system.StartVoice(*clip, {EffectiveVolume(volumeScale), pitch_, false, true});
    oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = System();
    return system != nullptr && system->IsVoicePlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::OnDestroy() {
    // Later destruction hooks of the object may not start sounds that would outlive it.
    destroyed_ = true;
    StopAll();
}

bool AudioSource::CanPlay(const char* what) const {
    if (!destroyed_ && Enabled() && GetGameObject().ActiveInHierarchy()) {
        return true;
    }
    Log::Warning("AudioSource on " + GetGameObject().Path() + ": " + what +
                 " refused, the source is disabled or its object inactive");
    return false;
}

AudioSystem* AudioSource::System() const {
    return GetEngine().Find<AudioSystem>();
}

// The ids are forgotten even when no AudioSystem is found, so a stale one is never used later.
void AudioSource::StopAll() {
    if (AudioSystem* system = System()) {
        system->StopVoice(voice_);
        for (const OneShot& shot : oneShots_) {
            system->StopVoice(shot.voice);
        }
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::ApplyVolume() {
    AudioSystem* system = System();
    if (system == nullptr) {
        return;
    }
    system->SetVoiceVolume(voice_, EffectiveVolume(1.0f));
    for (const OneShot& shot : oneShots_) {
        system->SetVoiceVolume(shot.voice, EffectiveVolume(shot.volumeScale));
    }
}

void AudioSource::DropFinishedOneShots(AudioSystem& system) {
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !system.IsVoicePlaying(shot.voice); });
}

}  // namespace vantage
