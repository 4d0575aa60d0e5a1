// Plays the way a player does: the camera turned through the virtual axes, the aim area pressed and lifted.
#pragma once

#include <glm/vec2.hpp>

#include "support/GameScene.h"

namespace vantage {
class ThirdPersonOrbitCamBasic;
class Transform;
}  // namespace vantage

namespace vantage::test {

class Player {
public:
    explicit Player(GameScene& game) : game_(game) {}

    ThirdPersonOrbitCamBasic& Orbit();
    Transform& Camera();
    glm::vec2 Centre();

    // Turns the unscoped camera onto `target` with the stick, within `tolerance` degrees.
    void TurnToward(const Transform& target, float tolerance = 0.5f);
    // Presses the aim area: the scope goes up (the rifle starts firing).
    void PressAim();
    // While scoped, drags until the line of sight rests on `target` (the rotation eases in).
    void DragOnto(const Transform& target);
    void Lift();
    // Aims at a zone and fires, then waits for the gate to open again.
    void Shoot(const Transform& zone);
    bool OnTarget(const Transform& target);

private:
    // Degrees of yaw (right positive) and pitch (up positive) from the line of sight to the target.
    glm::vec2 AimError(const Transform& target);

    GameScene& game_;
};

}  // namespace vantage::test
