/*
 * Turns a camera's transform and lens settings into the matrices that drawing and screen
 * projection use. Enabled cameras are listed in RenderWorld, and Main and Drawing pick from that
 * list. Settings are stored as given and brought into range only when ProjectionMatrix is built.
 * Punch merely records a start time, from which PunchMatrix works out the present kick, so nothing
 * has to be updated per frame.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/Screen.h"

namespace vantage {

namespace {
// The projection divides by the tangent of half the angle, which is 0 at 0 degrees and has no
// bound towards 180.
constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinNearClip = 1e-4f;
constexpr float kMinDepth = 1e-6f;
}  // namespace

VANTAGE_COMPONENT(Camera);

void Camera::OnEnable() {
    GetEngine().Get<RenderWorld>().Add(*this);
}
void Camera::OnDisable() {
    GetEngine().Get<RenderWorld>().Remove(*this);
}

float Camera::Aspect() const {
    const glm::vec2 size = GetEngine().Get<Screen>().Size();
    return size.x / size.y;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The conjugate is the inverse only for a unit quaternion, hence the normalize.
    const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(glm::normalize(t.Rotation())));
    glm::mat4 translation(1.0f);
    translation[3] = glm::vec4(-t.Position(), 1.0f);
    return rotation * translation;
}

void Camera::Punch(float degrees, float seconds) {
    // PunchMatrix divides by the seconds. A refused call leaves a running punch as it is.
    if (!std::isfinite(degrees) || !std::isfinite(seconds) || seconds <= 0.0f) {
        return;
    }
    punchDegrees_ = degrees;
    punchSeconds_ = seconds;
    punchStart_ = GetEngine().GetClock().RealTime();
}

glm::mat4 Camera::PunchMatrix() const {
    if (punchSeconds_ <= 0.0f) {
        return glm::mat4(1.0f);
    }
    const double elapsed = GetEngine().GetClock().RealTime() - punchStart_;
    // For 4 degrees over 0.2 s, at 0.1 s left is 0.5 and the angle is 4 * 0.25 = 1 degree.
    const float left = 1.0f - static_cast<float>(elapsed) / punchSeconds_;
    if (left <= 0.0f || elapsed < 0.0) {
        return glm::mat4(1.0f);
    }
    // Eases out: most of the kick goes back in the first part of its time. A turn about x moves what lies
    // ahead down the picture, as if the camera looked up.
    const float angle = glm::radians(punchDegrees_ * left * left);
    return glm::rotate(glm::mat4(1.0f), angle, glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::mat4 Camera::ProjectionMatrix() const {
    // clamp would let a NaN through, so finiteness is tested first.
    const float fov = std::isfinite(fieldOfView_) ? std::clamp(fieldOfView_, kMinFieldOfView, kMaxFieldOfView)
                                                  : kMaxFieldOfView;
    const float nearClip =
        std::isfinite(nearClipPlane_) ? std::max(nearClipPlane_, kMinNearClip) : kMinNearClip;
    // The far plane must lie beyond the near one: near 0.3 with far 0.1 gives 0.3003.
    const float farClip =
        std::isfinite(farClipPlane_) ? std::max(farClipPlane_, nearClip * 1.001f) : nearClip * 1e6f;
    return glm::perspectiveLH_NO(glm::radians(fov), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point on the camera's own plane has no place on the screen; it lands far off to the side.
    const float w = std::abs(clip.w) < kMinDepth ? std::copysign(kMinDepth, clip.w) : clip.w;
    const glm::vec2 size = GetEngine().Get<Screen>().Size();
    return {(clip.x / w * 0.5f + 0.5f) * size.x, (clip.y / w * 0.5f + 0.5f) * size.y, view.z};
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Engine::Current().Get<RenderWorld>().Cameras()) {
        if (Camera* c = camera.Get(); c != nullptr && c->GetGameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return {};
}

Ref<Camera> Camera::Drawing() {
    Camera* best = nullptr;
    for (const Ref<Camera>& camera : Engine::Current().Get<RenderWorld>().Cameras()) {
        Camera* c = camera.Get();
        // With >= a later camera of equal depth replaces an earlier one.
        if (c != nullptr && (best == nullptr || c->depth_ >= best->depth_)) {
            best = c;
        }
    }
    return Ref<Camera>(best);
}

}  // namespace vantage
