// Draws the skinned bodies: each model's vertices bent on the GPU by its renderer's joint matrices, lit and
// fogged like the other meshes.
#pragma once

#include <unordered_map>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/SceneView.h"

namespace vantage {

struct Model;
class RenderWorld;

class GlSkinnedPass {
public:
    explicit GlSkinnedPass(ShaderDialect dialect);
    ~GlSkinnedPass();
    GlSkinnedPass(const GlSkinnedPass&) = delete;
    GlSkinnedPass& operator=(const GlSkinnedPass&) = delete;

    // Every enabled skinned renderer with a model, opaque, after the other opaque meshes. Returns the number
    // of draw calls.
    int Draw(const SceneView& view, const RenderWorld& world);

private:
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    // Models live as long as the asset registry and never change, so one upload each is enough.
    const Buffers& Upload(const Model& model);

    GlProgram program_;
    std::unordered_map<const Model*, Buffers> models_;
    struct {
        GLint model, viewProjection, joints, tint, lightDirection, lightColor, ambient, cameraPosition,
            fogColor, fogDensity;
    } uniforms_{};
};

}  // namespace vantage
