// What every 3D pass of one frame needs to know about the drawing camera, the light and the fog.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace vantage {

struct SceneView {
    glm::mat4 viewProjection{1.0f};
    glm::mat4 skyViewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    // The way the light travels, and its colour times its intensity; black when no light is on.
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{0.0f};
    Color fogColor;
    // 0 without fog.
    float fogDensity = 0.0f;
};

}  // namespace vantage
