// A trigger volume on the player's path: entering it sweeps the orbit camera's yaw range to the volume's
// own facing.
#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace vantage {

class ChangeCamState : public Component {
public:
    static void Describe(ComponentType& type);

    void ResetOnce();

    bool Once = false;
    float TargetVal = 0.0f;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine SweepSteps();
};

}  // namespace vantage
