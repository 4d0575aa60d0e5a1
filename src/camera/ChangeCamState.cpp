#include "camera/ChangeCamState.h"

#include <cmath>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// Degrees per second of game time, in plain degrees: the sweep does not take the shorter way round.
constexpr float kSweepSpeed = 50.0f;
// A sweep ends at the first step that began this close to the trigger's yaw.
constexpr float kCloseEnough = 1.0f;
// The trigger fires again only this long after it last fired.
constexpr float kRearmDelay = 2.0f;
}  // namespace

VANTAGE_COMPONENT(ChangeCamState);

void ChangeCamState::ResetOnce() {
    Once = false;
}

void ChangeCamState::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Player") || Once) {
        return;
    }
    Once = true;
    TargetVal = GetTransform().EulerAngles().y;
    Invoke("ResetOnce", kRearmDelay);
    StartRoutine(SweepSteps());
}

Routine ChangeCamState::SweepSteps() {
    const Ref<ThirdPersonOrbitCamBasic> orbit =
        MyGameManager::Instance->MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
    float h = orbit->angleH;
    float d = std::abs(TargetVal - h);
    if (d <= kCloseEnough) {
        co_return;
    }
    do {
        d = std::abs(TargetVal - h);
        h = Mathf::MoveTowards(h, TargetVal, kSweepSpeed * Time::DeltaTime());
        orbit->UpdateMaxAngleAtPeak(h);
        co_await NextFrame{};
    } while (d > kCloseEnough);
}

}  // namespace vantage
