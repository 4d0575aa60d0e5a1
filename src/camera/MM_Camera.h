// The main menu's camera: sways slowly sideways with horizontal drags, inside its yaw limits.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class MM_Camera : public Component {
public:
    float angleH = 0.0f;
    float TempH = 0.0f;
    float X_Min = 0.0f;
    float X_Max = 0.0f;
    float Rot = 0.0f;
    float Tilt = 0.0f;
    VANTAGE_FIELDS(X_Min, X_Max, Rot, Tilt);

protected:
    void Update() override;
};

}  // namespace vantage
