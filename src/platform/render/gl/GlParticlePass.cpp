/*
 * Turns live particles into camera-facing quads and draws them in at most two calls. Draw sorts
 * each system's quads into a blended or an additive list, joins the lists into one vertex buffer
 * and draws each part with its own blend function. The GL objects come into being at the first
 * draw that has particles, and the lists and the buffer are reused from frame to frame.
 */
#include "platform/render/gl/GlParticlePass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlVertexArrays.h"

namespace vantage {

namespace {
// Positions arrive in world space, already spread into quads, so no model matrix is needed.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The sprite is solid out to half its radius and fades to nothing at the rim: at 0.75 the edge is
// 0.5, and the quad's corners, at about 1.41, are discarded. Fog starts at distance uFog.x, with
// uFog.y a linear loss per unit and uFog.z an exponential one: with uFog (10, 0.01, 0), a point 60
// away is 50 beyond and keeps half its colour.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.5, 1.0, length(vCorner));
    if (edge <= 0.0) {
        discard;
    }
    float beyond = max(length(vWorld - uCameraPosition) - uFog.x, 0.0);
    float kept = exp(-uFog.z * beyond) * clamp(1.0 - beyond * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(uFogColor.rgb, vColor.rgb, kept), vColor.a * edge);
}
)";
}  // namespace

GlParticlePass::GlParticlePass(ShaderDialect dialect) : dialect_(dialect) {
    // Room for 256 blended and 64 additive particles at six vertices each; clearing the lists
    // keeps their capacity.
    vertices_.reserve(6 * 256);
    additive_.reserve(6 * 64);
}

void GlParticlePass::MakeProgram() {
    program_ = std::make_unique<GlProgram>(dialect_, "particles", kParticleVertex, kParticleFragment);
    viewProjection_ = program_->Uniform("uViewProjection");
    cameraPosition_ = program_->Uniform("uCameraPosition");
    fogColor_ = program_->Uniform("uFogColor");
    fog_ = program_->Uniform("uFog");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // A vertex array records the buffer bound when each attribute is set, so this binding must
    // come first. The attribute numbers match the layout locations in the vertex shader.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    FloatAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    FloatAttribute<Vertex>(1, 2, offsetof(Vertex, corner));
    FloatAttribute<Vertex>(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlParticlePass::Add(const SceneView& view, const ParticleSystem& system, std::vector<Vertex>& into) {
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float half = system.SizeOf(p) * 0.5f;
        const Color color = system.ColorOf(p);
        const glm::vec3 right = view.cameraRight * half;
        const glm::vec3 up = view.cameraUp * half;
        const Vertex a{p.position - right - up, {-1.0f, -1.0f}, color};
        const Vertex b{p.position + right - up, {1.0f, -1.0f}, color};
        const Vertex c{p.position + right + up, {1.0f, 1.0f}, color};
        const Vertex d{p.position - right + up, {-1.0f, 1.0f}, color};
        // Two triangles share the diagonal from a to c; the corners are repeated because the draw
        // uses no index buffer.
        into.insert(into.end(), {a, b, c, a, c, d});
    }
}

int GlParticlePass::Draw(const SceneView& view, const RenderWorld& world, DrawTally& tally) {
    vertices_.clear();
    additive_.clear();
    for (const Ref<ParticleSystem>& entry : world.ParticleSystems()) {
        const ParticleSystem* system = entry.Get();
        if (system == nullptr || !system->IsActiveAndEnabled()) {
            continue;
        }
        Add(view, *system, system->Additive() ? additive_ : vertices_);
    }
    // Marks where the additive vertices will begin, so it must be taken before they are appended.
    const std::size_t blended = vertices_.size();
    if (blended + additive_.size() == 0) {
        return 0;
    }
    // One buffer: the blended particles first, the additive ones after them.
    vertices_.insert(vertices_.end(), additive_.begin(), additive_.end());
    if (!program_) {
        MakeProgram();
    }
    program_->Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
    glUniform4f(fogColor_, view.fogColor.r, view.fogColor.g, view.fogColor.b, view.fogColor.a);
    glUniform3fv(fog_, 1, glm::value_ptr(view.fog));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // The buffer only grows; each frame overwrites the part it uses.
    if (bytes > bufferBytes_) {
        // Doubling spares a reallocation for each small rise: needing 6000 bytes in a 4000-byte
        // buffer allocates 12000.
        bufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, bufferBytes_, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, a sprite's faint rim cannot hide the particles drawn after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (blended > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blended));
        tally.Add(static_cast<std::int64_t>(blended / 3));
    }
    if (vertices_.size() > blended) {
        // Leaves the scene's colour whole and adds the particle's, scaled by its alpha.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(blended),
                     static_cast<GLsizei>(vertices_.size() - blended));
        tally.Add(static_cast<std::int64_t>((vertices_.size() - blended) / 3));
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Must be restored, since the mask also stops glClear from clearing the depth buffer. Blending
    // and the depth test stay enabled on return.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Six vertices make one particle: 60 vertices are 10 particles and 20 triangles.
    return static_cast<int>(vertices_.size() / 6);
}

}  // namespace vantage
