#include "camera/MM_Camera.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(MM_Camera);

void MM_Camera::Describe(ComponentType& type) {
    using C = MM_Camera;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(X_Min))
        .Field(VANTAGE_FIELD(X_Max))
        .Field(VANTAGE_FIELD(Rot))
        .Field(VANTAGE_FIELD(Tilt));
}

void MM_Camera::Update() {
    const float yaw = Rot + sway_.Follow();
    // Outside the open interval the camera stays at its last turned position while the offset eases on.
    if (X_Min < yaw && yaw < X_Max) {
        GetTransform().SetLocalRotation(Mathf::Euler(Tilt, yaw, 0.0f));
    }
}

}  // namespace vantage
