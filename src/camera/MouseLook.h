// A free-look camera: orbits a target inside small limits under drags or swipes, and on a zoom looks
// around from its own object with a narrower view.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"
#include "platform/input/InputTypes.h"

namespace vantage {

class Camera;

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
enum class RotateMethod { Mouse = 0, Touch = 1 };

template <>
struct EnumNames<RotationAxes> {
    static constexpr std::pair<const char*, RotationAxes> kTable[] = {
        {"MouseXAndY", RotationAxes::MouseXAndY},
        {"MouseX", RotationAxes::MouseX},
        {"MouseY", RotationAxes::MouseY}};
};
template <>
struct EnumNames<RotateMethod> {
    static constexpr std::pair<const char*, RotateMethod> kTable[] = {{"Mouse", RotateMethod::Mouse},
                                                                      {"Touch", RotateMethod::Touch}};
};

class MouseLook : public Component {
public:
    void ZoomingIn();
    void ResetZooming();
    void ZoomingOut();
    void SetCamPos();
    // An angle of exactly -360 or 360 becomes 0, then the value is clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    void ResetMultiplier();
    VANTAGE_OPS(ZoomingIn, ResetZooming, ZoomingOut, SetCamPos, ResetMultiplier);

    RotationAxes axes = RotationAxes::MouseXAndY;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float maximumFOV = 60.0f;
    float minimumFOV = 60.0f;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool ZoomIn = false;
    bool ZoomOut = false;
    bool Tapped = false;
    Ref<Camera> MainCamera;
    Ref<GameObject> Target;
    float mouseRotateSpeed = 0.8f;
    float touchRotateSpeed = 17.5f;
    float slerpValue = 0.25f;
    RotateMethod rotateMethod = RotateMethod::Mouse;
    VANTAGE_FIELDS(axes, minimumX, maximumX, minimumY, maximumY, maximumFOV, minimumFOV, ZoomIn, ZoomOut,
                   Tapped, MainCamera, Target, mouseRotateSpeed, touchRotateSpeed, slerpValue, rotateMethod);

    glm::vec2 swipeDirection{0.0f};
    // The eased orbit rotation starts as the identity.
    glm::quat cameraRot{1.0f, 0.0f, 0.0f, 0.0f};
    Touch touch;
    float distanceBetweenCameraAndTarget = 0.0f;
    float minXRotAngle = -20.0f;
    float maxXRotAngle = 20.0f;
    float minYRotAngle = 5.0f;
    float maxYRotAngle = 20.0f;
    float rotX = 0.0f;
    float rotY = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OrbitInput();
};

}  // namespace vantage
