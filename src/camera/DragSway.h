// The slow sideways sway that follows horizontal drags, of the main menu's camera and the rifle rig alike.
#pragma once

namespace vantage {

class DragSway {
public:
    // A full drag sways by `range` degrees; the sway eases this share of the way per second.
    DragSway(float range, float easing) : range_(range), easing_(easing) {}

    // Eases toward this frame's drag; gives the yaw offset in degrees.
    float Follow();
    // This frame's drag as degrees, where the sway heads.
    float Goal() const { return goal_; }
    // The eased offset, in degrees.
    float Yaw() const { return yaw_; }

private:
    float range_;
    float easing_;
    float goal_ = 0.0f;
    float yaw_ = 0.0f;
};

}  // namespace vantage
