/*
 * Runs a camera in two modes chosen by Tapped. While it is false, Update gathers drags or swipes
 * into limited angles and LateUpdate swings MainCamera around Target; while it is true, Update
 * turns this component's own object and LateUpdate does nothing. ZoomingIn starts the second mode,
 * ResetZooming schedules the way back, and Update clears Tapped once it has widened the view
 * again.
 */
#include "camera/MouseLook.h"

#include <glm/geometric.hpp>

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// The look-around view narrows at this fraction per second and widens at this many degrees per second.
constexpr float kZoomInRate = 5.0f;
constexpr float kZoomOutRate = 100.0f;
constexpr float kZoomOutDelay = 0.75f;
constexpr float kCrossHairDelay = 0.5f;
}  // namespace

VANTAGE_COMPONENT(MouseLook);

void MouseLook::ZoomingIn() {
    Tapped = true;
    ZoomIn = true;
    ZoomOut = false;
}

// Cancelling first restarts the wait, so repeated calls leave one pending widening instead of
// several.
void MouseLook::ResetZooming() {
    CancelInvoke("ZoomingOut");
    Invoke("ZoomingOut", kZoomOutDelay);
}

void MouseLook::ZoomingOut() {
    ZoomIn = false;
    ZoomOut = true;
}

// Places the camera relative to the origin, not to Target, at the distance Start measured; before
// Start that distance is 0.
void MouseLook::SetCamPos() {
    if (!MainCamera) {
        MainCamera = Camera::Main();
    }
    MainCamera->GetTransform().SetPosition({0.0f, 0.0f, -distanceBetweenCameraAndTarget});
}

float MouseLook::ClampAngle(float angle, float min, float max) {
    if (angle == -360.0f || angle == 360.0f) {
        angle = 0.0f;
    }
    return Mathf::ClampLowerFirst(angle, min, max);
}

void MouseLook::ResetMultiplier() {
    MyGameManager::Instance->CrossHair->SetActive(false);
}

// MainCamera and Target must be set by now, since their spacing becomes the orbit radius.
void MouseLook::Start() {
    distanceBetweenCameraAndTarget =
        glm::distance(MainCamera->GetTransform().Position(), Target->GetTransform().Position());
    originalRotation = GetTransform().LocalRotation();
}

void MouseLook::Update() {
    if (Input::GetPointerButton()) {
        rotX += Input::GetAxis("Mouse X") * mouseRotateSpeed;
        rotY += Input::GetAxis("Mouse Y") * mouseRotateSpeed;
    }
    if (!Tapped) {
        OrbitInput();
    } else if (axes == RotationAxes::MouseXAndY) {
        rotX = ClampAngle(rotX, minimumX, maximumX);
        rotY = ClampAngle(rotY, minimumY, maximumY);
        // Yaw turns about the starting upright axis and pitch about the side axis already yawed,
        // so looking around adds no roll.
        GetTransform().SetLocalRotation(originalRotation * Mathf::AngleAxis(rotX, {0.0f, 1.0f, 0.0f}) *
                                        Mathf::AngleAxis(rotY, {-1.0f, 0.0f, 0.0f}));
    }
    if (ZoomIn) {
        Camera& camera = *MainCamera;
        // At 5 per second, a 0.02 s frame covers a tenth of the remaining way, 60 to 56 for a
        // minimum of 20; the clamp stops frames over 0.2 s from overshooting.
        camera.SetFieldOfView(
            Mathf::Lerp(camera.FieldOfView(), minimumFOV, Mathf::Clamp01(kZoomInRate * Time::DeltaTime())));
        if (camera.FieldOfView() <= minimumFOV) {
            ZoomIn = false;
        }
    }
    if (ZoomOut) {
        Camera& camera = *MainCamera;
        camera.SetFieldOfView(camera.FieldOfView() + kZoomOutRate * Time::DeltaTime());
        if (camera.FieldOfView() >= maximumFOV - 1.0f) {
            ZoomOut = false;
            Invoke("ResetMultiplier", kCrossHairDelay);
            Tapped = false;
        }
    }
}

void MouseLook::OrbitInput() {
    if (rotateMethod == RotateMethod::Touch) {
        if (Input::GetTouchCount() > 0) {
            touch = Input::GetTouch(0);
            if (touch.phase == TouchPhase::Moved) {
                swipeDirection += touch.delta * Time::DeltaTime() * touchRotateSpeed;
            }
        }
        swipeDirection.y = Mathf::ClampLowerFirst(swipeDirection.y, minXRotAngle, maxXRotAngle);
        swipeDirection.x = Mathf::ClampLowerFirst(swipeDirection.x, minYRotAngle, maxYRotAngle);
    } else {
        // The zoomed mode limits these same angles by its own range, so the first orbit frame
        // pulls them back here; the slerp in LateUpdate softens the jump.
        rotX = Mathf::ClampLowerFirst(rotX, minXRotAngle, maxXRotAngle);
        rotY = Mathf::ClampLowerFirst(rotY, minYRotAngle, maxYRotAngle);
    }
}

void MouseLook::LateUpdate() {
    if (Tapped) {
        return;
    }
    const bool mouse = rotateMethod == RotateMethod::Mouse;
    const float pitch = mouse ? rotY : swipeDirection.y;
    const float yaw = mouse ? rotX : swipeDirection.x;
    // slerpValue is a share per frame, not per second: at 0.25, four frames leave about 32% of the
    // way.
    cameraRot = Mathf::Slerp(cameraRot, Mathf::Euler(pitch, yaw, 0.0f), slerpValue);
    Transform& camera = MainCamera->GetTransform();
    const glm::vec3 target = Target->GetTransform().Position();
    camera.SetPosition(target + cameraRot * glm::vec3(0.0f, 0.0f, -distanceBetweenCameraAndTarget));
    camera.LookAt(target);
}

}  // namespace vantage
