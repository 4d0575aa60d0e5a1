// What every 3D pass of one frame needs to know about the drawing camera, the light, the shadow map and the
// fog.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/gl/GlApi.h"

namespace vantage {

struct SceneView {
    glm::mat4 viewProjection{1.0f};
    glm::mat4 skyViewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
    // A window pixel (x, y) to its view ray at unit depth: (x * [0] + [2], y * [1] + [3]); the fog's
    // distance is that ray's length times the pixel's depth.
    glm::vec4 pixelRay{0.0f};
    // The way the light travels, and its colour times its intensity; black when no light is on.
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{0.0f};
    Color fogColor;
    // Where fog starts, 1 / (end - start) or 0 without a linear end, and the exponential density; all 0
    // without fog.
    glm::vec3 fog{0.0f};
    // World to shadow-map texture coordinates and depth (0..1), the map's depth texture, and how much of
    // the light a shadow takes away (0: no shadows this frame).
    glm::mat4 shadowMatrix{1.0f};
    // World to the light's clip space, for what goes into the shadow map.
    glm::mat4 lightViewProjection{1.0f};
    GLuint shadowMap = 0;
    float shadowStrength = 0.0f;
};

}  // namespace vantage
