// The meshes the renderer has sent to GL, one vertex array each, made the first time a mesh is drawn.
#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace vantage {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    // A sphere round every vertex, in the mesh's own space.
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// The smallest box round the points, as its lower and upper corners; both at the origin for no points.
struct PointBox {
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
};
PointBox BoxAround(const std::vector<glm::vec3>& points);

// Mesh assets never change once defined and live as long as the engine, so a mesh is known by its
// address; the vertex and index counts are checked as well, in case an address is reused.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for a mesh with nothing to draw.
    const GlMesh* Find(const Mesh& mesh);

private:
    struct Entry {
        GlMesh gl;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
    };
    static void Release(GlMesh& mesh);
    static bool Upload(const Mesh& mesh, GlMesh& gl);

    std::unordered_map<const Mesh*, Entry> meshes_;
};

}  // namespace vantage
