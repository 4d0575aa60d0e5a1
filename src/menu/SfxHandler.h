// The game's one sound manager: music and every interface and gameplay sound without a source of its own.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

struct AudioClip;
class AudioSource;

class SfxHandler : public Component {
public:
    static Ref<SfxHandler> Instance;
    // A button's click through the sound manager, when the scene has one.
    static void PlayClick(int no);

    void SetMusicSourceVolume(float Val);
    void SetOtherSourceVolume(float Val);
    void SetAllVolume(float Val);
    void PlayMusic(bool NowPlay);
    void PlayMusicZombie(bool NowPlay);
    bool IsMusicAlreadyPlaying();
    void PlayBtnSfx(int no);
    void PlayGameWinSound();
    void PlayGameLoseSound();
    void PlayGunShot(Asset<AudioClip> GunShot);
    void PlayReload(Asset<AudioClip> Reload);
    void PlayFootStep();
    void PlayKillConfirm();
    void PlayTargetHitPractice();
    void ArrowAim();
    VANTAGE_OPS(SetMusicSourceVolume, SetOtherSourceVolume, SetAllVolume, PlayMusic, PlayMusicZombie,
                PlayBtnSfx, PlayGameWinSound, PlayGameLoseSound, PlayFootStep, PlayKillConfirm,
                PlayTargetHitPractice, ArrowAim);

protected:
    void Awake() override;

private:
    // Starts `track` on the music source, or stops the music.
    void PlayMusicTrack(Asset<AudioClip> track, bool NowPlay);

    List<Asset<AudioClip>> BtnClickClips;
    Asset<AudioClip> MusicClips;
    Asset<AudioClip> ZombieMusicClips;
    Asset<AudioClip> FootStep;
    Asset<AudioClip> KillConfirmClip;
    Asset<AudioClip> AimArrowClip;
    List<Asset<AudioClip>> TargetGotHitClips;
    Asset<AudioClip> GameWinClip;
    Asset<AudioClip> GameLoseClip;
    Ref<AudioSource> MusicSource;
    Ref<AudioSource> OtherSource;
    Ref<AudioSource> OtherSource2;
    Ref<AudioSource> CrowdSource;
    VANTAGE_FIELDS(BtnClickClips, MusicClips, ZombieMusicClips, FootStep, KillConfirmClip, AimArrowClip,
                   TargetGotHitClips, GameWinClip, GameLoseClip, MusicSource, OtherSource, OtherSource2,
                   CrowdSource);
};

}  // namespace vantage
