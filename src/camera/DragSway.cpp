/*
 * Turns horizontal drags into a yaw offset that trails a clamped goal, one easing step per Follow
 * call.
 */
#include "camera/DragSway.h"

#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace vantage {

float DragSway::Follow() {
    goal_ = Mathf::Clamp(Input::GetAxis("Mouse X"), -1.0f, 1.0f) * range_;
    yaw_ = Mathf::Lerp(yaw_, goal_, easing_ * Time::DeltaTime());
    return yaw_;
}

}  // namespace vantage
