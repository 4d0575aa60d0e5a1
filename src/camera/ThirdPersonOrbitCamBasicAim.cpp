#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// Over the shoulder while the scope is up.
constexpr glm::vec3 kAimPivotOffset{0.5f, 1.2f, 0.0f};
constexpr glm::vec3 kAimCamOffset{0.0f, 0.4f, -0.7f};
// One frame's kick: up and ahead along the parent's axes.
constexpr glm::vec3 kRecoilStep{0.0f, 0.03f, 0.03f};
constexpr float kShakeRadius = 0.04f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kFailureFlightSpeed = 6.0f;
constexpr float kFailureFlightArrival = 1.0f;

// Rejection sampling keeps the points uniform over the ball.
glm::vec3 RandomInsideUnitSphere() {
    glm::vec3 point;
    do {
        point = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f);
    return point;
}
}  // namespace

void ThirdPersonOrbitCamBasic::LeftSidetouchedCheck(bool Check) {
    LeftSidetouched = Check;
}
void ThirdPersonOrbitCamBasic::RightSidetouchedCheck(bool Check) {
    RightSidetouched = Check;
}
void ThirdPersonOrbitCamBasic::BottomtouchedCheck(bool Check) {
    BottomTouched = Check;
}

void ThirdPersonOrbitCamBasic::SetYawRange(float Val, float halfWidth) {
    // Yaws read back in 0..360; past 180 they are taken as turns the other way round.
    const float centre = Val > 180.0f ? Val - 360.0f : Val;
    maxHorizontalAngle = targetMaxHorizontalAngle = centre + halfWidth;
    minHorizontalAngle = (centre + halfWidth) - 2.0f * halfWidth;
    angleH = CharacterRot = (maxHorizontalAngle + minHorizontalAngle) * 0.5f;
}

void ThirdPersonOrbitCamBasic::UpdateMaxAngle(float Val) {
    SetYawRange(Val, 20.0f);
}
void ThirdPersonOrbitCamBasic::UpdateMaxAngleWide(float Val) {
    SetYawRange(Val, 40.0f);
}

void ThirdPersonOrbitCamBasic::UpdateMaxAngleAtPeak(float Val) {
    PlayerAtStaticPoint = true;
    UpdateMaxAngle(Val);
}

void ThirdPersonOrbitCamBasic::LookToward(const glm::vec3& direction) {
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const float pitch = glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
    angleH =
        Mathf::Clamp(angleH + Mathf::DeltaAngle(angleH, yaw), minHorizontalAngle, targetMaxHorizontalAngle);
    angleV = Mathf::Clamp(pitch, minVerticalAngle, targetMaxVerticalAngle);
}

glm::quat ThirdPersonOrbitCamBasic::CharacterRotation(float Val) {
    return Mathf::AngleAxis(CharacterRot + Val, {0.0f, 1.0f, 0.0f});
}

void ThirdPersonOrbitCamBasic::ZoomingIn() {
    SetTargetOffsets(kAimPivotOffset, kAimCamOffset);
    Multiplier = 150.0f;
    SpeedMultiplier = 1;
    Tapped = true;
    ZoomIn = true;
    ZoomOut = false;
}

void ThirdPersonOrbitCamBasic::AimDown() {
    SetTargetOffsets(kAimPivotOffset, kAimCamOffset);
}

void ThirdPersonOrbitCamBasic::AimUp() {
    ResetTargetOffsets();
    ResetMaxVerticalAngle();
    ResetMaxHorizontalAngle();
    SpeedMultiplier = 3;
}

void ThirdPersonOrbitCamBasic::ResetZooming() {
    AimUp();
    Multiplier = 100.0f;
    // The view stays narrow a moment after the shot, then widens.
    CancelInvoke("ZoomingOut");
    Invoke("ZoomingOut", 0.75f);
}

void ThirdPersonOrbitCamBasic::ResetZoomingCross() {
    AimUp();
    Multiplier = 100.0f;
    ZoomIn = false;
    ZoomOut = true;
}

void ThirdPersonOrbitCamBasic::ZoomingOut() {
    ZoomIn = false;
    ZoomOut = true;
}

void ThirdPersonOrbitCamBasic::ZoomRamp() {
    if (ZoomIn) {
        targetFOV -= Multiplier * Time::DeltaTime();
        // A long frame (a slow phone) would carry the goal past the narrowest view, even below zero.
        if (targetFOV <= minimumFOV) {
            targetFOV = minimumFOV;
            ZoomIn = false;
        }
    }
    if (ZoomOut) {
        targetFOV += Multiplier * Time::DeltaTime();
        if (targetFOV >= maximumFOV - 1.0f) {
            ZoomOut = false;
            Tapped = false;
        }
    }
}

void ThirdPersonOrbitCamBasic::RecoilEffect() {
    StartRoutine(RecoilEffectSteps());
}
void ThirdPersonOrbitCamBasic::ShakeCamEffect() {
    StartRoutine(ShakeCamera());
}

// The routine dies with the component, so holding its transform across the waits is safe.
Routine ThirdPersonOrbitCamBasic::RecoilEffectSteps() {
    RecoilingNow = true;
    Transform& view = GetTransform();
    const glm::vec3 start = view.LocalPosition();
    float rise = 1.0f;
    co_await Seconds(0.05f);
    while (rise > 0.0f) {
        view.SetLocalPosition(view.LocalPosition() + kRecoilStep);
        rise -= 10.0f * Time::DeltaTime();
        co_await Seconds(0.001f);
    }
    co_await Seconds(0.05f);
    float back = 1.0f;
    do {
        view.SetLocalPosition(view.LocalPosition() - kRecoilStep);
        back -= 10.0f * Time::DeltaTime();
        co_await Seconds(0.001f);
    } while (back > 0.0f);
    co_await Seconds(0.1f);
    RecoilingNow = false;
    // The rise and the return need not take as many steps (the frame time may change), so land exactly.
    view.SetLocalPosition(start);
}

Routine ThirdPersonOrbitCamBasic::ShakeCamera() {
    Transform& view = GetTransform();
    const glm::vec3 start = view.LocalPosition();
    float remaining = kShakeSeconds;
    do {
        view.SetLocalPosition(start + RandomInsideUnitSphere() * kShakeRadius);
        remaining -= Time::DeltaTime();
        co_await NextFrame{};
    } while (remaining > 0.0f);
    view.SetLocalPosition(start);
}

void ThirdPersonOrbitCamBasic::ActiveMFCam(Ref<Transform> Tran) {
    CamTargetPos = Tran;
    cam->GetComponent<Camera>()->SetEnabled(false);
    Mf_Cam->SetActive(true);
    CamCanGo = true;
}

// Arrival is judged from the orbit camera, which stays where the mission ended, not from the flying one.
void ThirdPersonOrbitCamBasic::FlyFailureCamera() {
    const glm::vec3 goal = CamTargetPos->Position();
    if (glm::distance(cam->GetTransform().Position(), goal) < kFailureFlightArrival) {
        CamCanGo = false;
        return;
    }
    Transform& flier = Mf_Cam->GetTransform();
    flier.LookAt(goal);
    flier.SetPosition(Mathf::MoveTowards(flier.Position(), goal, kFailureFlightSpeed * Time::DeltaTime()));
}

}  // namespace vantage
