// Draws the particles of every enabled particle system as soft round sprites facing the camera.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/gl/DrawTally.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/SceneView.h"

namespace vantage {

class ParticleSystem;
class RenderWorld;

// A particle's size is its diameter in world units. Particles are blended over the scene (or added to it,
// for additive systems, after the blended ones) and tested against its depth without writing it, fogged like
// surfaces, in no particular order among themselves.
class GlParticlePass {
public:
    explicit GlParticlePass(ShaderDialect dialect);
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    // Returns the number of particles drawn.
    int Draw(const SceneView& view, const RenderWorld& world, DrawTally& tally);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;  // -1..1 across the sprite
        Color color;
    };

    void Add(const SceneView& view, const ParticleSystem& system, std::vector<Vertex>& into);
    // At the first frame with particles: a view without any (the menu's first frame) waits for no shader.
    void MakeProgram();

    ShaderDialect dialect_;
    std::unique_ptr<GlProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLsizeiptr bufferBytes_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> additive_;
    GLint viewProjection_ = -1;
    GLint cameraPosition_ = -1;
    GLint fogColor_ = -1;
    GLint fog_ = -1;
};

}  // namespace vantage
