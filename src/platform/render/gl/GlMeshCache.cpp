/*
 * Uploads meshes to GL on demand and remembers the result by mesh address. Find compares the
 * stored counts with the mesh's and, when they differ, releases the old objects and uploads again;
 * a mesh that cannot be drawn keeps an empty entry, for which Find returns null.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstddef>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/gl/GlVertexArrays.h"

namespace vantage {

namespace {
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};
}  // namespace

PointBox BoxAround(const std::vector<glm::vec3>& points) {
    PointBox box;
    if (!points.empty()) {
        // Starting from the first point keeps the origin out of the box: points at 5 and 7 give 5
        // to 7, not 0 to 7.
        box.low = box.high = points[0];
    }
    for (const glm::vec3& p : points) {
        box.low = glm::min(box.low, p);
        box.high = glm::max(box.high, p);
    }
    return box;
}

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : meshes_) {
        Release(entry.gl);
    }
}

// GL ignores the name 0, so an entry that was never uploaded can be released too. The GL context
// must still be current.
void GlMeshCache::Release(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
    mesh = {};
}

const GlMesh* GlMeshCache::Find(const Mesh& mesh) {
    Entry& entry = meshes_[&mesh];
    if (entry.vertexCount != mesh.vertices.size() || entry.indexCount != mesh.indices.size()) {
        Release(entry.gl);
        // Stored before the upload is tried, so a rejected mesh is not retried, nor its warning
        // logged, at every draw.
        entry.vertexCount = mesh.vertices.size();
        entry.indexCount = mesh.indices.size();
        if (!Upload(mesh, entry.gl)) {
            Release(entry.gl);
        }
    }
    return entry.gl.indexCount > 0 ? &entry.gl : nullptr;
}

bool GlMeshCache::Upload(const Mesh& mesh, GlMesh& gl) {
    const std::size_t count = mesh.vertices.size();
    // One index out of range rejects the whole mesh, as GL would otherwise fetch past the vertex
    // buffer.
    for (std::uint32_t index : mesh.indices) {
        if (index >= count) {
            Log::Warning("mesh " + mesh.name + ": index " + std::to_string(index) + " past its " +
                         std::to_string(count) + " vertices; not drawn");
            return false;
        }
    }
    if (mesh.indices.empty()) {
        return false;
    }
    const PointBox box = BoxAround(mesh.vertices);
    gl.centre = (box.low + box.high) * 0.5f;
    // Half the box's diagonal reaches its corners: a box of 6 by 8 by 0 gives a radius of 5.
    gl.radius = glm::length(box.high - box.low) * 0.5f;
    std::vector<MeshVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = mesh.vertices[i];
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }
    UploadIndexed(gl, vertices, mesh.indices);
    FloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    FloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    FloatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
    glBindVertexArray(0);
    return true;
}

}  // namespace vantage
