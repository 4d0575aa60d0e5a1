// The six planes of a view's clip volume, taken from its view-projection matrix, for throwing out what
// lies wholly outside before it is drawn.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantage {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool Sees(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace vantage
