// Plays a mission the way a player does, through the real input path: the camera turned with the virtual
// stick, the aim area pressed, the scope dragged onto a target and the finger lifted.
#pragma once

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "platform/core/Mathf.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/services/Screen.h"
#include "platform/time/Time.h"
#include "support/GameScene.h"

namespace vantage::test {

class MissionPlayer {
public:
    explicit MissionPlayer(GameScene& game) : game_(game) {}

    ThirdPersonOrbitCamBasic& Orbit() {
        return *game_.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>();
    }
    Transform& Camera() { return game_.Find("MainCamera").GetTransform(); }
    glm::vec2 Centre() { return game_.GetEngine().Get<Screen>().Size() * 0.5f; }

    // Turns the unscoped camera onto `target` with the stick, within `tolerance` degrees.
    void TurnToward(const Transform& target, float tolerance = 0.5f) {
        for (int frame = 0; frame < 240; ++frame) {
            const glm::vec2 error = AimError(target);
            if (std::abs(error.x) < tolerance && std::abs(error.y) < tolerance) {
                break;
            }
            // The rate turn is 60 x 6 x 3 degrees per second of full stick.
            const float perFrame = 60.0f * 6.0f * 3.0f * Time::DeltaTime();
            game_.ScriptedInput()
                .SetAxis("Analog X", Mathf::Clamp(error.x / perFrame, -1.0f, 1.0f))
                .SetAxis("Analog Y", Mathf::Clamp(error.y / perFrame, -1.0f, 1.0f));
            game_.Step();
        }
        game_.ScriptedInput().SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
        game_.Step();
    }

    // Presses the aim area: the scope goes up.
    void PressAim() {
        game_.ScriptedInput().Press(Centre());
        game_.Step();
    }

    // While scoped, drags until the line of sight rests on `target` (the rotation eases in).
    void DragOnto(const Transform& target) {
        for (int frame = 0; frame < 240; ++frame) {
            const glm::vec2 error = AimError(target);
            // A pixel of drag turns 0.1 x 6 degrees while scoped; at most 10 pixels count in a frame.
            const glm::vec2 pixels(Mathf::Clamp(error.x / 0.6f, -10.0f, 10.0f),
                                   Mathf::Clamp(error.y / 0.6f, -10.0f, 10.0f));
            if (std::abs(error.x) < 0.02f && std::abs(error.y) < 0.02f && OnTarget(target)) {
                return;
            }
            game_.ScriptedInput().Drag(pixels);
            game_.Step();
        }
        ADD_FAILURE() << "could not aim at " << target.GetGameObject().Path();
    }

    void Lift() {
        game_.ScriptedInput().Release();
        game_.Step();
    }

    // Aims at a zone and fires, then waits for the gate to open again.
    void Shoot(const Transform& zone) {
        TurnToward(zone);
        PressAim();
        DragOnto(zone);
        Lift();
        game_.StepSeconds(1.1f);
    }

    bool OnTarget(const Transform& target) {
        RaycastHit hit;
        return Physics::Raycast(Camera().Position(), Camera().Forward(), hit, 350.0f) && hit.collider &&
               &hit.collider->GetTransform() == &target;
    }

private:
    // Degrees of yaw (right positive) and pitch (up positive) from the line of sight to the target.
    glm::vec2 AimError(const Transform& target) {
        ThirdPersonOrbitCamBasic& orbit = Orbit();
        const glm::vec3 to = target.Position() - Camera().Position();
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
        return {Mathf::DeltaAngle(orbit.angleH, yaw), pitch - orbit.angleV};
    }

    GameScene& game_;
};

}  // namespace vantage::test
