#include "zombies/ZombieGait.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kLegSwing = 30.0f;  // degrees the legs swing each way
constexpr float kClaw = 55.0f;      // degrees the arms chop down at a bite
constexpr float kSway = 15.0f;      // degrees of the dance
constexpr float kFlinch = 20.0f;    // degrees a shot knocks the body back
constexpr float kFallTime = 0.4f;   // of the death clip, to lie flat

void Swing(Transform& limb, float degrees) {
    limb.SetLocalRotation(Mathf::Euler(degrees, 0.0f, 0.0f));
}
}  // namespace

VANTAGE_COMPONENT(ZombieGait);

void ZombieGait::LateUpdate() {
    const Animator& anim = *Anim;
    const float phase = anim.NormalizedTime();
    const float wave = std::sin(phase * kTwoPi);
    float legs = 0.0f;
    float arms = 0.0f;
    float lean = 0.0f;
    float roll = 0.0f;
    if (anim.IsInState("Walk")) {
        legs = wave * kLegSwing;
    } else if (anim.IsInState("Attack")) {
        // The claw comes down where the clip's bite lands.
        arms = std::max(0.0f, std::sin(phase * kTwoPi * 0.5f)) * kClaw;
    } else if (anim.IsInState("Hit")) {
        // Knocked back by the shot.
        lean = -kFlinch * std::sin(std::min(1.0f, phase) * kTwoPi * 0.5f);
    } else if (anim.IsInState("Dance")) {
        roll = wave * kSway;
        arms = -kClaw * 0.5f;
    } else if (anim.IsInState("Dead1") || anim.IsInState("Dead2") || anim.IsInState("Dead3")) {
        // Down backwards or forwards, by the death drawn.
        const float fallen = std::min(1.0f, phase / kFallTime) * 90.0f;
        lean = anim.IsInState("Dead2") ? fallen : -fallen;
    }
    Swing(*LegL, legs);
    Swing(*LegR, -legs);
    Swing(*ArmL, arms);
    Swing(*ArmR, arms * 0.8f);
    Look->SetLocalRotation(Mathf::Euler(lean, 0.0f, roll));
}

}  // namespace vantage
