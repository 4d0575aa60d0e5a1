// The main menu's camera: sways slowly sideways with horizontal drags, inside its yaw limits.
#pragma once

#include "camera/DragSway.h"
#include "platform/core/Component.h"

namespace vantage {

class MM_Camera : public Component {
public:
    static void Describe(ComponentType& type);

    float X_Min = 0.0f;
    float X_Max = 0.0f;
    float Rot = 0.0f;
    float Tilt = 0.0f;

    const DragSway& Sway() const { return sway_; }

protected:
    void Update() override;

private:
    // Degrees of sway at a full drag, and the share of the way it eases per second.
    DragSway sway_{100.0f, 0.2f};
};

}  // namespace vantage
