// The first-person rifle rig of rifle missions: chosen gun and arms, sway, continuous fire, reloads, health.
#pragma once

#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "player/FPS_GunsData.h"
#include "player/PlayerHealth.h"

namespace vantage {

class Animator;
struct AudioClip;
class Material;
class SkinnedMeshRenderer;

class FPS_Player : public PlayerHealth {
public:
    void SetGun();
    void StartShooting(bool Active);
    // Called by the firing animation, once per shot.
    void ShootBullet();
    void Reload();
    // Called by the reload animation.
    void ActiveMag();
    void DeActiveMag();
    void IncreaseCurrentHealth(int amount);
    VANTAGE_OPS(StartShooting, ShootBullet, ActiveMag, DeActiveMag, IncreaseCurrentHealth);

    Ref<Animator> anim;
    Ref<GameObject> TempMag;
    Ref<GameObject> Muzzle;
    Ref<GameObject> GunObj;
    Asset<AudioClip> GunShotClip;
    Ref<SkinnedMeshRenderer> SMR;
    List<Asset<Material>> ArmMats;
    float angleH = 0.0f;
    float TempH = 0.0f;
    List<FPS_GunsData> GD_Obj;
    VANTAGE_FIELDS(anim, TempMag, GunShotClip, SMR, ArmMats, GD_Obj);

    int CurrentGun = 0;
    int BulletCount = 0;

protected:
    void Start() override;
    void Update() override;
    float BiteDrop() const override;
    // The rig's arms show nothing of a hit: the bar and the blood do.
    void ShowHit(bool) override {}
};

}  // namespace vantage
