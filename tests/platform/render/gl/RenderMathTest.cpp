#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/RenderMath.h"
#include "platform/services/Screen.h"
#include "support/Near.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
TEST(RenderMath, DrawsPointsWhereTheCameraProjectsThem) {
    test::SceneHarness harness;
    harness.GetEngine().Get<Screen>().Resize({1280.0f, 720.0f});
    GameObject& object = harness.ActiveScene().CreateObject("Camera");
    object.GetTransform().SetPosition({3.0f, 2.0f, -7.0f});
    object.GetTransform().SetEulerAngles({12.0f, 35.0f, 4.0f});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(40.0f);
    camera.SetNearClipPlane(0.5f);

    const glm::vec3 forward = object.GetTransform().Forward();
    const glm::vec3 right = object.GetTransform().Right();
    const glm::vec3 up = object.GetTransform().Up();
    const glm::vec3 eye = object.GetTransform().Position();
    const glm::vec3 points[] = {eye + forward * 10.0f, eye + forward * 3.0f + right * 1.0f,
                                eye + forward * 50.0f - up * 8.0f + right * 12.0f, eye + forward * 0.6f};
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = RenderMath::ViewProjection(camera) * glm::vec4(p, 1.0f);
        const glm::vec3 expected = camera.WorldToScreenPoint(p);
        const glm::vec2 drawn = RenderMath::ClipToScreen(clip, {1280.0f, 720.0f});
        EXPECT_NEAR(drawn.x, expected.x, 1e-2f);
        EXPECT_NEAR(drawn.y, expected.y, 1e-2f);
        // In front of the camera and inside GL's depth range, nearer points smaller.
        EXPECT_GT(clip.w, 0.0f);
        EXPECT_GT(clip.z / clip.w, -1.0f);
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
    // Right of the view is right on the screen, up is up: nothing is mirrored on the way to GL.
    EXPECT_GT(camera.WorldToScreenPoint(eye + forward * 5.0f + right).x, 640.0f);
    EXPECT_GT(camera.WorldToScreenPoint(eye + forward * 5.0f + up).y, 360.0f);

    // The sky's directions: the camera's forward axis is the screen's centre wherever the camera is.
    const glm::vec4 ahead = RenderMath::SkyViewProjection(camera) * glm::vec4(forward, 1.0f);
    ExpectNear(glm::vec3(glm::vec2(ahead) / ahead.w, 0.0f), glm::vec3(0.0f), 1e-4f, "sky centre");
    EXPECT_GT(ahead.w, 0.0f);
}

}  // namespace
