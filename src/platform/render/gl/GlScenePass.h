// Draws the 3D scene: every enabled renderer's mesh with its material, lit by one directional light through
// its shadow map and fogged with distance, and the sky as a cube map at the far plane behind them.
#pragma once

#include <filesystem>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/DrawTally.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/SceneLighting.h"
#include "platform/render/gl/SceneView.h"
#include "platform/render/gl/ShadowScenery.h"

namespace vantage {

class GlShadowPass;
class Material;
class RenderWorld;

class GlScenePass {
public:
    explicit GlScenePass(ShaderDialect dialect);
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    // Gathers the frame's surfaces that the camera can see and sorts them: the opaque ones near to far (so
    // that hidden pixels are not shaded twice), the translucent ones (colour alpha below 1 or a texture with
    // alpha) far to near; and, when the view has shadows, the opaque ones inside the light's box.
    void Collect(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
                 GlTextureCache& textures, const std::filesystem::path& contentFolder);
    // The opaque surfaces inside the light's box, as the shadow map tells them apart.
    const std::vector<ShadowScenery::Caster>& ShadowCasters() const { return casterKeys_; }
    // Those of them whose flag in `kept` equals `keptOnes` into the shadow map, between its Begin and End.
    void DrawShadowCasters(GlShadowPass& shadows, const std::vector<bool>& kept, bool keptOnes,
                           DrawTally& tally) const;
    void DrawOpaque(const SceneView& view, DrawTally& tally);
    // The sky material's colour, times its main texture as a cube map made from a panorama when it has one
    // (u along the compass from straight behind, v from straight down to straight up), so a texture one
    // texel wide is a vertical gradient; the texture offset's x turns the sky round the vertical (a drifting
    // sky, one turn per 1). Drawn after the opaque surfaces, only where they left the far plane.
    void DrawSky(const SceneView& view, const Material& sky, GLuint cube, DrawTally& tally);
    // The translucent surfaces, far to near, over the sky.
    void DrawTranslucent(const SceneView& view, DrawTally& tally);

private:
    struct Item {
        const GlMesh* mesh;
        glm::mat4 model;
        const Material* material;
        const GlTexture* texture;
        float distance;
        int order;  // among the frame's renderers
    };
    // Textured and plain surfaces use programs of their own: a plain one samples no texture at all.
    struct MeshProgram {
        MeshProgram(ShaderDialect dialect, const char* name, bool textured);
        GlProgram program;
        SceneLighting lighting;
        GLint model, viewProjection, normalMatrix, uvTransform, color, texture;
    };
    void Use(const MeshProgram& program, const SceneView& view);
    void DrawItems(const std::vector<Item>& items, const SceneView& view, DrawTally& tally);

    GlProgram sky_;
    MeshProgram textured_;
    MeshProgram plain_;
    const MeshProgram* current_ = nullptr;
    // The sky's cube, corners at unit distance.
    GLuint cubeArray_ = 0;
    GLuint cubeVertices_ = 0;
    GLuint cubeIndices_ = 0;
    std::vector<Item> opaque_;
    std::vector<Item> casters_;
    std::vector<ShadowScenery::Caster> casterKeys_;  // one per caster
    std::vector<Item> translucent_;
    struct {
        GLint viewProjection, color, texture, turn;
    } skyUniforms_{};
};

}  // namespace vantage
