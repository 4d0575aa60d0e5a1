#include "platform/render/gl/GlMeshCache.h"

#include <cstddef>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"

namespace vantage {

namespace {
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : meshes_) {
        Release(entry.gl);
    }
}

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
    glm::vec3 low = mesh.vertices.empty() ? glm::vec3(0.0f) : mesh.vertices[0];
    glm::vec3 high = low;
    for (const glm::vec3& v : mesh.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    gl.centre = (low + high) * 0.5f;
    gl.radius = glm::length(high - low) * 0.5f;
    std::vector<MeshVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = mesh.vertices[i];
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }
    glGenVertexArrays(1, &gl.vertexArray);
    glBindVertexArray(gl.vertexArray);
    glGenBuffers(1, &gl.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gl.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return true;
}

}  // namespace vantage
