// Draws the 3D scene: the sky behind everything, then every enabled renderer's mesh with its material,
// lit by one directional light and fogged with distance.
#pragma once

#include <filesystem>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/SceneView.h"

namespace vantage {

class Material;
class RenderWorld;

class GlScenePass {
public:
    explicit GlScenePass(ShaderDialect dialect);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    // The sky material's colour, times its main texture laid round the view as a panorama when it has one
    // (u along the compass from +z, v from straight down to straight up), so a texture one texel wide is a
    // vertical gradient; its texture offset turns the panorama (a drifting sky).
    void DrawSky(const SceneView& view, const Material& sky, const GlTexture& texture);
    // Opaque surfaces first, then translucent ones (colour alpha below 1 or a texture with alpha) from
    // far to near. Returns the number of draw calls.
    int DrawRenderers(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
                      GlTextureCache& textures, const std::filesystem::path& contentFolder);

private:
    struct Item {
        const GlMesh* mesh;
        glm::mat4 model;
        const Material* material;
        const GlTexture* texture;
        float distance;
    };
    void DrawItem(const Item& item);

    GlProgram sky_;
    GlProgram mesh_;
    GLuint emptyArray_ = 0;
    std::vector<Item> opaque_;
    std::vector<Item> translucent_;
    struct {
        GLint model, viewProjection, normalMatrix, uvTransform, color, texture, lightDirection, lightColor,
            ambient, cameraPosition, fogColor, fogDensity;
    } meshUniforms_{};
    struct {
        GLint inverseViewProjection, color, texture, uvTransform, textured;
    } skyUniforms_{};
};

}  // namespace vantage
