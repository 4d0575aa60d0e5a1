// A view into the scene: field of view, clip planes and depth; projects world points onto the screen.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class ComponentType;

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees; drawing keeps it within 0.01..179.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Of the enabled cameras, the one with the highest depth draws the frame.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Width over height of the screen.
    float Aspect() const;
    // Camera space: x right, y up, z ahead (left-handed), from the camera's position and rotation; scale
    // plays no part.
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space, depth -1..1 between the clip planes.
    glm::mat4 ProjectionMatrix() const;
    // Pixels from the bottom-left corner of the screen in x and y; z is the distance ahead of the camera in
    // world units, negative for a point behind it (whose x and y are then mirrored through the centre).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // Kicks the picture up by `degrees` at once, easing back over `seconds` of real time (so slow motion does
    // not stretch it); a new punch replaces one still running. Only the drawing moves: the transform, ray
    // casts along it and WorldToScreenPoint stay where they were.
    void Punch(float degrees, float seconds);
    // The punch's turn at this moment, applied after WorldToCameraMatrix when drawing; identity at rest.
    glm::mat4 PunchMatrix() const;

    // The first enabled camera on an active object tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    // The camera that draws the frame: the enabled one with the highest depth, the one enabled last on a
    // tie; empty when no camera is enabled.
    static Ref<Camera> Drawing();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    VANTAGE_FIELDS(fieldOfView_, nearClipPlane_, farClipPlane_, depth_);

    float punchDegrees_ = 0.0f;
    float punchSeconds_ = 0.0f;
    double punchStart_ = 0.0;
};

}  // namespace vantage
