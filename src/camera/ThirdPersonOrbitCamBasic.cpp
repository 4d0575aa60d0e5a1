#include "camera/ThirdPersonOrbitCamBasic.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// Camera offsets this short would put the lens inside the character, so the camera sits on the pivot.
constexpr float kShortestCamOffset = 0.2f;
}  // namespace

VANTAGE_COMPONENT(ThirdPersonOrbitCamBasic);

void ThirdPersonOrbitCamBasic::SetTargetOffsets(glm::vec3 newPivotOffset, glm::vec3 newCamOffset) {
    targetPivotOffset = newPivotOffset;
    targetCamOffset = newCamOffset;
    isCustomOffset = true;
}

void ThirdPersonOrbitCamBasic::ResetTargetOffsets() {
    targetPivotOffset = pivotOffset;
    targetCamOffset = camOffset;
    isCustomOffset = false;
}

void ThirdPersonOrbitCamBasic::SetXCamOffset(float x) {
    targetCamOffset.x = x;
}
void ThirdPersonOrbitCamBasic::SetYCamOffset(float y) {
    targetCamOffset.y = y;
}
void ThirdPersonOrbitCamBasic::ResetYCamOffset() {
    targetCamOffset.y = camOffset.y;
}
void ThirdPersonOrbitCamBasic::SetFOV(float customFOV) {
    targetFOV = customFOV;
}
void ThirdPersonOrbitCamBasic::ResetFOV() {
    targetFOV = defaultFOV;
}
void ThirdPersonOrbitCamBasic::SetMaxVerticalAngle(float angle) {
    targetMaxVerticalAngle = angle;
}
void ThirdPersonOrbitCamBasic::ResetMaxVerticalAngle() {
    targetMaxVerticalAngle = maxVerticalAngle;
}
void ThirdPersonOrbitCamBasic::SetMaxHorizontalAngle(float angle) {
    targetMaxHorizontalAngle = angle;
}
void ThirdPersonOrbitCamBasic::ResetMaxHorizontalAngle() {
    targetMaxHorizontalAngle = maxHorizontalAngle;
}

// The yaw range is left alone: mission set-up may have given it already.
void ThirdPersonOrbitCamBasic::Start() {
    cam = GetGameObject();
    Multiplier = 100.0f;
    smoothPivotOffset = pivotOffset;
    smoothCamOffset = camOffset;
    defaultFOV = targetFOV = cam->GetComponent<Camera>()->FieldOfView();
    ResetTargetOffsets();
    targetMaxVerticalAngle = maxVerticalAngle;
    if (camOffset.y > 0.0f) {
        Log::Warning(
            "Vertical Cam Offset (Y) will be ignored during collisions!\n"
            "It is recommended to set all vertical offset in Pivot Offset.");
    }
}

void ThirdPersonOrbitCamBasic::Update() {
    if (CamCanGo) {
        FlyFailureCamera();
        return;
    }
    // The recoil routine owns the camera while it kicks.
    if (RecoilingNow) {
        return;
    }

    // Edge zones override the drag; an overridden axis is not read.
    const float h = LeftSidetouched ? 0.75f : RightSidetouched ? -0.75f : Input::GetAxis("Mouse X");
    const float v = BottomTouched ? -0.75f : Input::GetAxis("Mouse Y");
    const float speed = static_cast<float>(SpeedMultiplier);
    // Drags are amounts per frame, so they take no frame-time factor.
    angleH += horizontalAimingSpeed * Mathf::Clamp(h, -1.0f, 1.0f) * speed;
    angleV += verticalAimingSpeed * Mathf::Clamp(v, -1.0f, 1.0f) * speed;

    const float dt = Time::DeltaTime();
    angleH += Mathf::Clamp(Input::GetAxis(XAxis), -1.0f, 1.0f) * 60.0f * horizontalAimingSpeed * speed * dt;
    angleV += Mathf::Clamp(Input::GetAxis(YAxis), -1.0f, 1.0f) * 60.0f * verticalAimingSpeed * speed * dt;

    angleV = Mathf::ClampLowerFirst(angleV, minVerticalAngle, targetMaxVerticalAngle);
    angleH = Mathf::ClampLowerFirst(angleH, minHorizontalAngle, targetMaxHorizontalAngle);

    camYRotation = Mathf::Euler(0.0f, angleH, 0.0f);
    aimRotation = Mathf::Euler(-angleV, angleH, 0.0f);

    Transform& view = cam->GetTransform();
    // Through the scope the view eases, so a drag does not jerk the crosshair.
    view.SetRotation(Tapped ? Mathf::Lerp(view.Rotation(), aimRotation, 10.0f * dt) : aimRotation);

    Camera& lens = *cam->GetComponent<Camera>();
    const float fov = lens.FieldOfView();
    lens.SetFieldOfView(fov + (targetFOV - fov) * Mathf::Clamp01(Multiplier * dt));

    const glm::vec3 camGoal =
        glm::length(targetCamOffset) < kShortestCamOffset ? glm::vec3(0.0f) : targetCamOffset;
    // A custom goal that short was not meant as one: the pivot goes back to its base as well.
    const bool fallback = isCustomOffset && glm::length(camGoal) < glm::length(targetCamOffset);
    const float k = Mathf::Clamp01(smooth * dt);
    smoothPivotOffset = Mathf::Lerp(smoothPivotOffset, fallback ? pivotOffset : targetPivotOffset, k);
    smoothCamOffset = Mathf::Lerp(smoothCamOffset, camGoal, k);

    if (!PlayerAtStaticPoint) {
        view.SetPosition(CamTarget->GetTransform().Position() + camYRotation * smoothPivotOffset +
                         aimRotation * smoothCamOffset);
    }

    ZoomRamp();
}

}  // namespace vantage
