/*
 * Tilts a pivot by how long an animator has stayed in one state, and levels it once the state
 * ends.
 */
#include "practice/StatePose.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Time.h"

namespace vantage {

VANTAGE_COMPONENT(StatePose);

void StatePose::LateUpdate() {
    held_ = Anim->IsInState(State) ? held_ + Time::DeltaTime() : 0.0f;
    // With Ease 0.3, 0.15 seconds held gives 0.5, so an Angle of 90 stands at 45; a zero Ease
    // skips the division and tilts fully at once.
    const float part = Ease > 0.0f ? std::min(1.0f, held_ / Ease) : 1.0f;
    Pivot->SetLocalRotation(Mathf::Euler(Angle * part, 0.0f, 0.0f));
}

}  // namespace vantage
