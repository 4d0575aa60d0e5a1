// The sun's shadow map: the depth of the opaque meshes and skinned bodies seen from the light, over a square
// of ground ahead of the camera, drawn before the scene and sampled by its shaders. The still scenery's
// depth is kept in a second map while the light's box stays put, and copied into the frame's map, so that a
// frame draws only what moves (ShadowScenery decides).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/ShadowScenery.h"

namespace vantage {

class GlShadowPass {
public:
    // Texels along each side of the map, and the side of the square it covers in metres; its centre lies
    // kReach metres ahead of the camera, so the near ground and what the scope looks at both fall inside.
    static constexpr int kTexels = 1024;
    static constexpr float kArea = 90.0f;
    static constexpr float kReach = 35.0f;
    // How far the light's box reaches up from the covered square and down below it.
    static constexpr float kDepth = 160.0f;

    explicit GlShadowPass(ShaderDialect dialect);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    // World to the light's clip space for a camera at `eye` looking along `forward`, in light texel steps
    // so that the shadows' edges stay put while the camera turns.
    static glm::mat4 LightViewProjection(const glm::vec3& lightDirection, const glm::vec3& eye,
                                         const glm::vec3& forward);
    // The same into the map's texture coordinates and depth, 0..1.
    static glm::mat4 TextureMatrix(const glm::mat4& lightViewProjection);

    // Which of the frame's mesh casters the kept map holds, and whether it must be drawn again; one flag
    // per caster in `kept`.
    ShadowScenery::Plan PlanCasters(const glm::mat4& lightViewProjection,
                                    const std::vector<ShadowScenery::Caster>& casters,
                                    std::vector<bool>& kept) {
        return scenery_.Update(lightViewProjection, casters, kept);
    }
    // Shadows are off this frame: the kept map is drawn again when they come back.
    void Skip() { scenery_.Forget(); }
    // Binds the kept scenery map and clears it, for the kept casters to be drawn into it.
    void BeginScenery(const glm::mat4& lightViewProjection);
    // Binds the frame's map, cleared or holding a copy of the kept map; the static meshes' program is in
    // use afterwards.
    void Begin(const glm::mat4& lightViewProjection, bool withScenery);
    void DrawMesh(const GlMesh& mesh, const glm::mat4& model);
    // Back to the screen's framebuffer of the given size.
    void End(int width, int height);

    GLuint DepthTexture() const { return depth_; }

private:
    void Target(GLuint framebuffer, const glm::mat4& lightViewProjection);

    GlProgram program_;
    ShadowScenery scenery_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    GLuint sceneryFramebuffer_ = 0;
    GLuint sceneryDepth_ = 0;
    GLint lightViewProjection_ = -1;
    GLint model_ = -1;
};

}  // namespace vantage
