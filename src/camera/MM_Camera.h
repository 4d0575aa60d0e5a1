// The main menu's camera: sways slowly sideways with horizontal drags, inside its yaw limits.
#pragma once

#include "platform/core/Component.h"

namespace vantage {

class MM_Camera : public Component {
public:
    static void Describe(ComponentType& type);

    float angleH = 0.0f;
    float TempH = 0.0f;
    float X_Min = 0.0f;
    float X_Max = 0.0f;
    float Rot = 0.0f;
    float Tilt = 0.0f;

protected:
    void Update() override;
};

}  // namespace vantage
