/*
 * Aims and fires through scripted input, one engine frame at a time. Both aiming loops measure the
 * angle left to the target, feed a matching stick or drag input, step and measure again. Shoot
 * chains the stages in the order the game needs them: turn, press, drag, lift.
 */
#include "support/Player.h"

#include <cmath>

#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/services/Screen.h"
#include "platform/time/Time.h"

namespace vantage::test {

ThirdPersonOrbitCamBasic& Player::Orbit() {
    return *game_.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>();
}

Transform& Player::Camera() {
    return game_.Find("MainCamera").GetTransform();
}

glm::vec2 Player::Centre() {
    return game_.GetEngine().Get<Screen>().Size() * 0.5f;
}

void Player::TurnToward(const Transform& target, float tolerance) {
    // The loop gives up after 240 frames without a failure; DragOnto is the one that reports a
    // target it could not reach.
    for (int frame = 0; frame < 240; ++frame) {
        const glm::vec2 error = AimError(target);
        if (std::abs(error.x) < tolerance && std::abs(error.y) < tolerance) {
            break;
        }
        // The rate turn is 60 x 6 x 3 degrees per second of full stick.
        const float perFrame = 60.0f * 6.0f * 3.0f * Time::DeltaTime();
        // Dividing by a full-stick frame's turn slows the stick near the target. At 0.02 s a frame
        // perFrame is 21.6 degrees, so an error of 54 gives full stick and 10.8 gives half.
        game_.ScriptedInput()
            .SetAxis("Analog X", Mathf::Clamp(error.x / perFrame, -1.0f, 1.0f))
            .SetAxis("Analog Y", Mathf::Clamp(error.y / perFrame, -1.0f, 1.0f));
        game_.Step();
    }
    // Centres the stick for a frame, so the turn does not carry on into the aiming.
    game_.ScriptedInput().SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
    game_.Step();
}

void Player::PressAim() {
    game_.ScriptedInput().Press(Centre());
    game_.Step();
}

void Player::DragOnto(const Transform& target) {
    for (int frame = 0; frame < 240; ++frame) {
        const glm::vec2 error = AimError(target);
        // A pixel of drag turns 0.1 x 6 degrees while scoped; at most 10 pixels count in a frame.
        const glm::vec2 pixels(Mathf::Clamp(error.x / 0.6f, -10.0f, 10.0f),
                               Mathf::Clamp(error.y / 0.6f, -10.0f, 10.0f));
        // Small angles are not enough: the ray must also meet the target, which it does not when
        // something stands in between.
        if (std::abs(error.x) < 0.02f && std::abs(error.y) < 0.02f && OnTarget(target)) {
            return;
        }
        // An error of 3 degrees asks for 5 pixels; one of 12 asks for 20 and is cut to 10, leaving
        // the rest to later frames.
        game_.ScriptedInput().Drag(pixels);
        game_.Step();
    }
    ADD_FAILURE() << "could not aim at " << target.GetGameObject().Path();
}

void Player::Lift() {
    game_.ScriptedInput().Release();
    game_.Step();
}

void Player::Shoot(const Transform& zone) {
    TurnToward(zone);
    PressAim();
    DragOnto(zone);
    Lift();
    game_.StepSeconds(1.1f);
}

bool Player::OnTarget(const Transform& target) {
    RaycastHit hit;
    // The hit collider must sit on the target's own object, within 350 units; one on its parent or
    // child does not count.
    return Physics::Raycast(Camera().Position(), Camera().Forward(), hit, 350.0f) && hit.collider &&
           &hit.collider->GetTransform() == &target;
}

glm::vec2 Player::AimError(const Transform& target) {
    ThirdPersonOrbitCamBasic& orbit = Orbit();
    const glm::vec3 to = target.Position() - Camera().Position();
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    // DeltaAngle takes the short way round, so a turn from 350 to 10 degrees counts as 20, not
    // -340.
    return {Mathf::DeltaAngle(orbit.angleH, yaw), pitch - orbit.angleV};
}

}  // namespace vantage::test
