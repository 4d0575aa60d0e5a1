// The third-person player character: weapon for the mission, its state machine, health, death and the
// small operations its animation clips call.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "player/GunsData.h"
#include "player/PlayerHealth.h"

namespace vantage {

class Animator;
struct AudioClip;

class PlayerController : public PlayerHealth {
public:
    void SetGun();
    void IncreaseCurrentHealth(int amount);
    // Flashes the muzzle and gives where the bullet camera's bullet starts.
    glm::vec3 GetSpawnPoint();
    void StartShoot(bool active);
    void ShootContinue();

    // Called by the character's animation clips.
    void PlayGunShot();
    void PlayArrowSound();
    void ActiveArrow();
    void DeActiveArrow();
    void PlayFootSteps();
    void PlayGunReload();
    VANTAGE_OPS(IncreaseCurrentHealth, StartShoot, ShootContinue, PlayGunShot, PlayArrowSound, ActiveArrow,
                DeActiveArrow, PlayFootSteps, PlayGunReload);

    Ref<Animator> Anim;
    Ref<GameObject> Shadow;
    List<GunsData> GD_Obj;
    VANTAGE_FIELDS(Anim, CurrentHealth, Shadow, GD_Obj);

    int CurrentGunNo = 0;
    Ref<GameObject> GunObj;
    Ref<GameObject> Muzzle;
    Ref<GameObject> SpawnPoint;
    int MinFov = 0;
    Asset<AudioClip> GunShotClip;
    Asset<AudioClip> ReloadClip;

protected:
    void Start() override;
    float BiteDrop() const override;
    // The character flinches, or falls on the hit that empties its health.
    void ShowHit(bool alive) override;
};

}  // namespace vantage
