// Draws the 3D scene: every enabled renderer's mesh with its material, lit by one directional light and
// fogged with distance, and the sky as a dome at the far plane behind them.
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

    // Sorts the frame's surfaces and draws the opaque ones near to far (so that hidden pixels are not shaded
    // twice); the translucent ones (colour alpha below 1 or a texture with alpha) wait for DrawTranslucent.
    // Returns the number of draw calls.
    int DrawOpaque(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
                   GlTextureCache& textures, const std::filesystem::path& contentFolder);
    // The sky material's colour, times its main texture laid round the view as a panorama when it has one
    // (u along the compass from +z, v from straight down to straight up), so a texture one texel wide is a
    // vertical gradient; its texture offset turns the panorama (a drifting sky). Drawn after the opaque
    // surfaces, only where they left the far plane.
    void DrawSky(const SceneView& view, const Material& sky, const GlTexture& texture);
    // The translucent surfaces of the last DrawOpaque, far to near, over the sky.
    int DrawTranslucent();

private:
    struct Item {
        const GlMesh* mesh;
        glm::mat4 model;
        const Material* material;
        const GlTexture* texture;
        float distance;
        int order;  // among the frame's renderers
    };
    void DrawItem(const Item& item);

    GlProgram sky_;
    GlProgram mesh_;
    // The dome: a unit sphere of directions with their panorama coordinates, seam texels doubled.
    GLuint domeArray_ = 0;
    GLuint domeVertices_ = 0;
    GLuint domeIndices_ = 0;
    GLsizei domeIndexCount_ = 0;
    std::vector<Item> opaque_;
    std::vector<Item> translucent_;
    struct {
        GLint model, viewProjection, normalMatrix, uvTransform, color, texture, lightDirection, lightColor,
            ambient, cameraPosition, fogColor, fogDensity;
    } meshUniforms_{};
    struct {
        GLint viewProjection, color, texture, uvTransform, textured;
    } skyUniforms_{};
};

}  // namespace vantage
