// The matrices the GL renderer draws with, taken from the engine's transforms and cameras so that what is
// drawn lands where Camera::WorldToScreenPoint says it does.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantage {

class Camera;

// The engine's world is left-handed (x right, y up, z ahead). GL's clip space is the same way round (its
// depth grows away from the viewer), so the camera's left-handed projection goes to GL as it is: no axis
// is flipped, and a triangle that runs clockwise seen from outside still runs clockwise on the screen,
// which makes clockwise the front face.
class RenderMath {
public:
    // World to clip space for the camera at the screen's aspect.
    static glm::mat4 ViewProjection(const Camera& camera);
    // World directions from the camera to clip space, its position left out: where the sky dome is drawn.
    static glm::mat4 SkyViewProjection(const Camera& camera);
    // What GL's viewport step does with a clip-space point: pixels from the lower-left corner.
    static glm::vec2 ClipToScreen(const glm::vec4& clip, glm::vec2 screenSize);
};

}  // namespace vantage
