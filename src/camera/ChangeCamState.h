// A trigger volume on the player's path: entering it sweeps the orbit camera's yaw range to the volume's
// own facing.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

class ChangeCamState : public Component {
public:
    void ResetOnce();
    VANTAGE_OPS(ResetOnce);

    bool Once = false;
    float TargetVal = 0.0f;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine SweepSteps();
};

}  // namespace vantage
