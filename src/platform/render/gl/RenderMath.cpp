/*
 * Multiplies a camera's matrices into one, applied right to left: world to camera, then the punch
 * matrix, then the projection.
 */
#include "platform/render/gl/RenderMath.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace vantage {

glm::mat4 RenderMath::ViewProjection(const Camera& camera) {
    return camera.ProjectionMatrix() * camera.PunchMatrix() * camera.WorldToCameraMatrix();
}

glm::mat4 RenderMath::SkyViewProjection(const Camera& camera) {
    glm::mat4 view = camera.WorldToCameraMatrix();
    // Column 3 holds the translation; resetting it makes the result independent of where the
    // camera stands.
    view[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    return camera.ProjectionMatrix() * camera.PunchMatrix() * view;
}

glm::vec2 RenderMath::ClipToScreen(const glm::vec4& clip, glm::vec2 screenSize) {
    // Clip (1, 0, 0, 2) on an 800x600 screen gives (600, 300); w must not be 0.
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screenSize;
}

}  // namespace vantage
