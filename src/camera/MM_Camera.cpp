#include "camera/MM_Camera.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// Degrees of sway at a full drag.
constexpr float kMenuSwayRange = 100.0f;
// Fraction of the remaining way the sway eases per second.
constexpr float kEasing = 0.2f;
}  // namespace

VANTAGE_COMPONENT(MM_Camera);

void MM_Camera::Update() {
    angleH = Mathf::Clamp(Input::GetAxis("Mouse X"), -1.0f, 1.0f) * kMenuSwayRange;
    TempH = Mathf::Lerp(TempH, angleH, kEasing * Time::DeltaTime());
    const float yaw = Rot + TempH;
    // Outside the open interval the camera stays at its last turned position while the offset eases on.
    if (X_Min < yaw && yaw < X_Max) {
        GetTransform().SetLocalRotation(Mathf::Euler(Tilt, yaw, 0.0f));
    }
}

}  // namespace vantage
