// One zombie of zombie mode: walks straight at its goal, bites in a loop, dies by shot or blast.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class Zombie : public Component {
public:
    Zombie();

    // Only a blast deals this much; its victim becomes a flung skeleton.
    static constexpr int kBlastDamage = 200;

    void AttackNow();
    // Called by the attack animation, once per bite.
    void HitPLayer();
    void ApplyDamage(int Damage);
    // Delayed call after a death by gunfire: calls up the replacement.
    void ResetTrigger();
    void Celebrate();
    VANTAGE_OPS(HitPLayer, ResetTrigger, Celebrate);

    bool IsDead() const { return DeadAlready; }
    int Health() const { return CurrentHealth; }
    int PrisonerIndex() const { return MyIndex; }

private:
    int MyIndex = 0;
    bool CanRun = false;
    bool DeadAlready = false;
    Ref<Animator> Anim;
    VANTAGE_FIELDS(MyIndex, CanRun, Anim);

    float speed = 0.0f;
    glm::vec3 TargetPos{0.0f};
    int CurrentHealth = 0;
    int zombieAttackDistance = 0;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantage
