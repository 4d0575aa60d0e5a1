// The third-person player character: weapon for the mission, its state machine, health, death and the
// small operations its animation clips call.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "player/GunsData.h"

namespace vantage {

class Animator;
struct AudioClip;
class Image;

class PlayerController : public Component {
public:
    static void Describe(ComponentType& type);

    void SetGun();
    // A soldier's bullet; Trans is the bullet, where the blood shows.
    void ApplyDamage(int Damage, Transform& Trans);
    void ApplyDamageZombie(int Damage);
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

    Ref<Animator> Anim;
    int CurrentHealth = 100;
    Ref<GameObject> Shadow;
    bool DeadAlready = false;
    Ref<Image> Fill;
    List<GunsData> GD_Obj;
    int CurrentGunNo = 0;
    Ref<GameObject> GunObj;
    Ref<GameObject> Muzzle;
    Ref<GameObject> SpawnPoint;
    int MinFov = 0;
    Asset<AudioClip> GunShotClip;
    Asset<AudioClip> ReloadClip;

protected:
    void Start() override;
};

}  // namespace vantage
