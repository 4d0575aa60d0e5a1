// Vertex arrays and their float attributes, which the mesh cache, the bodies, the particles and the UI each
// set up for a vertex layout of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshCache.h"

namespace vantage {

// Attribute `location` of the bound vertex array reads `components` floats `offset` bytes into each Vertex
// of the bound array buffer.
template <class Vertex>
void FloatAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Makes `mesh`'s vertex array over static vertex and index buffers that hold these lists, and leaves it
// bound for its attributes.
template <class Vertex>
void UploadIndexed(GlMesh& mesh, const std::vector<Vertex>& vertices,
                   const std::vector<std::uint32_t>& indices) {
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(indices.size());
}

}  // namespace vantage
