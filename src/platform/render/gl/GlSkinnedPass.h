// Draws the skinned bodies: each model's vertices bent on the GPU by its renderer's joint matrices, lit and
// fogged like the other meshes.
#pragma once

#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/DrawTally.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/SceneLighting.h"
#include "platform/render/gl/SceneView.h"

namespace vantage {

struct Model;
class RenderWorld;
class SkinnedMeshRenderer;

class GlSkinnedPass {
public:
    explicit GlSkinnedPass(ShaderDialect dialect);
    ~GlSkinnedPass();
    GlSkinnedPass(const GlSkinnedPass&) = delete;
    GlSkinnedPass& operator=(const GlSkinnedPass&) = delete;

    // Gathers the frame's enabled skinned renderers that have a posed model and that the camera sees, and
    // those inside the light's box when the view has shadows.
    void Collect(const SceneView& view, const RenderWorld& world);
    // The bodies into the shadow map, between the shadow pass's Begin and End.
    void DrawShadowCasters(const glm::mat4& lightViewProjection, DrawTally& tally);
    // The bodies, opaque, after the other opaque meshes.
    void Draw(const SceneView& view, DrawTally& tally);

private:
    // Models live as long as the asset registry and never change, so one upload each is enough.
    const GlMesh& Upload(const Model& model);

    struct Uniforms {
        GLint model, viewProjection, joints, tint;
    };
    void DrawBodies(const std::vector<const SkinnedMeshRenderer*>& bodies, const Uniforms& uniforms,
                    bool tinted, DrawTally& tally);

    GlProgram program_;
    GlProgram depth_;
    SceneLighting lighting_;
    std::unordered_map<const Model*, GlMesh> models_;
    std::vector<const SkinnedMeshRenderer*> bodies_;
    std::vector<const SkinnedMeshRenderer*> casters_;
    Uniforms uniforms_{};
    Uniforms depthUniforms_{};
};

}  // namespace vantage
