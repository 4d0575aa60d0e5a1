/*
 * Keeps one sound manager across scene loads and plays the game's sounds through four sources.
 * Music has a source to itself, where a new track replaces the old one. The other sounds are
 * played as one-shots, which may overlap on the same source. Other code reaches the manager
 * through Instance, which is set in Awake.
 */
#include "menu/SfxHandler.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Random.h"

namespace vantage {

Ref<SfxHandler> SfxHandler::Instance;

VANTAGE_COMPONENT(SfxHandler);

void SfxHandler::Awake() {
    if (!Instance) {
        // The first manager to wake takes Instance and outlives its scene.
        Instance = this;
        KeepAcrossLoads(GetGameObject());
    } else {
        // A copy that came with a later scene load removes itself at the end of the frame.
        Destroy(GetGameObject());
    }
    PlayMusic(true);
}

void SfxHandler::SetMusicSourceVolume(float Val) {
    MusicSource->SetVolume(Val);
}
void SfxHandler::SetOtherSourceVolume(float Val) {
    OtherSource->SetVolume(Val);
}
void SfxHandler::SetAllVolume(float Val) {
    // The listener's volume applies on top of each source's own, so music is scaled by both.
    AudioListener::SetVolume(Val);
}

void SfxHandler::PlayMusic(bool NowPlay) {
    PlayMusicTrack(MusicClips, NowPlay);
}

void SfxHandler::PlayMusicZombie(bool NowPlay) {
    PlayMusicTrack(ZombieMusicClips, NowPlay);
}

// Both kinds of music share one source: starting either replaces the other, and stopping either
// stops whichever is playing.
void SfxHandler::PlayMusicTrack(Asset<AudioClip> track, bool NowPlay) {
    if (NowPlay) {
        MusicSource->SetClip(track);
        MusicSource->Play();
    } else {
        MusicSource->Stop();
    }
}

bool SfxHandler::IsMusicAlreadyPlaying() {
    return MusicSource->IsPlaying();
}

void SfxHandler::PlayClick(int no) {
    // Without a manager the click is silently left out, so menu code can call this unchecked.
    if (Instance) {
        Instance->PlayBtnSfx(no);
    }
}

void SfxHandler::PlayBtnSfx(int no) {
    // `no` is an index into BtnClickClips and must lie within the list.
    OtherSource->PlayOneShot(BtnClickClips[no]);
}
void SfxHandler::PlayGameWinSound() {
    OtherSource->PlayOneShot(GameWinClip, 0.8f);
}
void SfxHandler::PlayGameLoseSound() {
    OtherSource->PlayOneShot(GameLoseClip, 0.5f);
}

void SfxHandler::PlayGunShot(Asset<AudioClip> GunShot) {
    // A random pitch keeps repeated shots from sounding alike. Pitch belongs to the source, so
    // shots have their own and leave the sounds on OtherSource unbent.
    OtherSource2->SetPitch(Random::Range(0.9f, 1.2f));
    OtherSource2->PlayOneShot(GunShot);
}

void SfxHandler::PlayReload(Asset<AudioClip> Reload) {
    OtherSource->PlayOneShot(Reload);
}
void SfxHandler::PlayFootStep() {
    OtherSource->PlayOneShot(FootStep, 1.0f);
}
void SfxHandler::PlayKillConfirm() {
    OtherSource->PlayOneShot(KillConfirmClip);
}

void SfxHandler::PlayTargetHitPractice() {
    CrowdSource->PlayOneShot(TargetGotHitClips[Random::Range(0, TargetGotHitClips.Count())]);
}

void SfxHandler::ArrowAim() {
    CrowdSource->PlayOneShot(AimArrowClip);
}

}  // namespace vantage
