// The main camera of a mission: orbits the player character under touch input, zooms the scope, kicks and
// shakes.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

// Methods that change the pose mostly store goals and flags; Update then reads input, limits the
// angles, eases offsets and field of view toward those goals, and places cam. A failure flight
// takes over Update first, then a recoil, and in either case the input and the zoom ramp wait.
class ThirdPersonOrbitCamBasic : public Component {
public:
    float GetH() const { return angleH; }

    // Plain setters and resetters.
    void SetTargetOffsets(glm::vec3 newPivotOffset, glm::vec3 newCamOffset);
    void ResetTargetOffsets();
    void SetXCamOffset(float x);
    void SetYCamOffset(float y);
    void ResetYCamOffset();
    void SetFOV(float customFOV);
    void ResetFOV();
    void SetMaxVerticalAngle(float angle);
    void ResetMaxVerticalAngle();
    void SetMaxHorizontalAngle(float angle);
    void ResetMaxHorizontalAngle();

    // Edge-zone flags.
    void LeftSidetouchedCheck(bool Check);
    void RightSidetouchedCheck(bool Check);
    void BottomtouchedCheck(bool Check);

    // Yaw range and the character's facing.
    void UpdateMaxAngle(float Val);
    void UpdateMaxAngleWide(float Val);
    // Also stops Update from moving the camera along with CamTarget; the view still turns within
    // 20 degrees either side of Val.
    void UpdateMaxAngleAtPeak(float Val);
    // Built on CharacterRot, the centre of the last yaw range set, so dragging the view does not
    // change the result.
    glm::quat CharacterRotation(float Val);
    // Turns the view to look along `direction`, as far as its yaw and pitch limits let it: a mission's
    // opening view onto its soldiers.
    void LookToward(const glm::vec3& direction);

    // Scope and aim pose.
    void ZoomingIn();
    void AimDown();
    void AimUp();
    void ResetZooming();
    void ResetZoomingCross();
    void ZoomingOut();

    // Effects.
    void RecoilEffect();
    void ShakeCamEffect();
    // The position of Tran is read again on each frame of the flight, so a moving goal is
    // followed.
    void ActiveMFCam(Ref<Transform> Tran);
    VANTAGE_OPS(ResetTargetOffsets, SetXCamOffset, SetYCamOffset, ResetYCamOffset, SetFOV, ResetFOV,
                SetMaxVerticalAngle, ResetMaxVerticalAngle, SetMaxHorizontalAngle, ResetMaxHorizontalAngle,
                LeftSidetouchedCheck, RightSidetouchedCheck, BottomtouchedCheck, UpdateMaxAngle,
                UpdateMaxAngleWide, UpdateMaxAngleAtPeak, ZoomingIn, AimDown, AimUp, ResetZooming,
                ResetZoomingCross, ZoomingOut, RecoilEffect, ShakeCamEffect);

    Ref<GameObject> CamTarget;
    glm::vec3 pivotOffset{0.0f, 1.7f, 0.0f};
    glm::vec3 camOffset{0.0f, 0.0f, -3.0f};
    float smooth = 10.0f;
    float horizontalAimingSpeed = 6.0f;
    float verticalAimingSpeed = 6.0f;
    float maxVerticalAngle = 30.0f;
    float minVerticalAngle = -60.0f;
    float maxHorizontalAngle = 0.0f;
    float minHorizontalAngle = 0.0f;
    std::string XAxis = "Analog X";
    std::string YAxis = "Analog Y";
    float angleH = 0.0f;
    float angleV = 0.0f;
    Ref<GameObject> cam;
    glm::vec3 smoothPivotOffset{0.0f};
    glm::vec3 smoothCamOffset{0.0f};
    glm::vec3 targetPivotOffset{0.0f};
    glm::vec3 targetCamOffset{0.0f};
    float defaultFOV = 0.0f;
    float targetFOV = 0.0f;
    float targetMaxVerticalAngle = 0.0f;
    // Start does not fill this from maxHorizontalAngle; setting a yaw range or calling
    // ResetMaxHorizontalAngle does.
    float targetMaxHorizontalAngle = 0.0f;
    bool isCustomOffset = false;
    bool ZoomIn = false;
    bool ZoomOut = false;
    bool Tapped = false;
    float maximumFOV = 60.0f;
    float minimumFOV = 60.0f;
    // Serves twice: degrees per second for targetFOV, and the share per second by which the lens
    // closes on it. At 100, a 0.02 s frame moves the goal 2 degrees, and the share, clamped to 1,
    // takes the lens all the way.
    float Multiplier = 0.0f;
    Ref<GameObject> Mf_Cam;
    // Scales both drag and stick input, so at 0 neither turns the view; ZoomingIn sets 1 and AimUp
    // sets 3.
    int SpeedMultiplier = 0;
    VANTAGE_FIELDS(CamTarget, pivotOffset, camOffset, smooth, horizontalAimingSpeed, verticalAimingSpeed,
                   maxVerticalAngle, minVerticalAngle, maxHorizontalAngle, minHorizontalAngle, XAxis, YAxis,
                   ZoomIn, ZoomOut, Tapped, maximumFOV, minimumFOV, Mf_Cam, SpeedMultiplier);

    bool LeftSidetouched = false;
    bool RightSidetouched = false;
    bool BottomTouched = false;
    float CharacterRot = 0.0f;
    bool CamCanGo = false;
    bool PlayerAtStaticPoint = false;
    Ref<Transform> CamTargetPos;
    glm::quat camYRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat aimRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool RecoilingNow = false;

protected:
    void Start() override;
    void Update() override;

private:
    Routine RecoilEffectSteps();
    Routine ShakeCamera();
    // Val 350 with halfWidth 20 becomes centre -10 and limits -30 to 10; angleH and CharacterRot
    // both jump to -10.
    void SetYawRange(float Val, float halfWidth);
    void FlyFailureCamera();
    // Runs last in Update, so a goal it moves reaches the lens on the next frame.
    void ZoomRamp();
};

}  // namespace vantage
