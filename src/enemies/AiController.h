// A human figure of a mission (enemy soldier, civilian or boss): patrol, reaction to shots, fire, damage
// and death.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

class Animator;
struct Template;

class AiController : public Component {
public:
    // Only a blast deals this much; its victim becomes a flung skeleton.
    static constexpr int kBlastDamage = 400;

    // A civilian's reaction to a shot.
    void Run();
    // Called by the firing animation, once per shot.
    void PlayGunShot();
    void Celebrate();
    void ApplyDamage(int Damage, bool Headshot);
    // Called by the death animations.
    void ResetTrigger();

    bool IsThisShooter = false;
    bool IsThisCiv = false;
    bool IsBoss = false;
    bool HasCrossBow = false;
    bool IsBossStopper = false;
    Ref<Animator> Anim;

private:
    Ref<Transform> BullletSpawnPoint;
    bool OnPetrol = false;

public:
    bool CanRun = false;
    bool RunLoop = false;

private:
    bool DeadAlready = false;
    Ref<Transform> Player;

public:
    int CurrentHealth = 100;
    List<Ref<Transform>> Path;
    VANTAGE_FIELDS(IsThisShooter, IsThisCiv, IsBoss, HasCrossBow, IsBossStopper, Anim, BullletSpawnPoint,
                   OnPetrol, CanRun, CurrentHealth, Path);

private:
    int currentIndex = 0;
    Asset<Template> bulletPrefab;
    bool wasWalker = false;

public:
    float speed = 5.0f;

private:
    bool once = false;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // A soldier's reaction to a shot.
    void Attack();
    Transform& ChooseRandomTarget();
    void StopMoving();

    // The boss escape along the first four points of Path (src/enemies/AiControllerBossEscape.cpp).
    void BossEscape();
    Routine BossEscapeSteps();
    VANTAGE_OPS(PlayGunShot, BossEscape, ResetTrigger);
};

}  // namespace vantage
