/*
 * Turns the world's renderers into lists for one frame and draws them with a textured or a plain
 * program. Collect comes first in a frame: it fills the opaque, translucent and caster lists with
 * pointers to meshes, materials and textures, which must stay valid until the last draw. The
 * shadow casters are then drawn into the shadow map, and after it the opaque surfaces, the sky and
 * the translucent surfaces, in that order, because the later ones test against the depth left by
 * the earlier. Each draw sets the depth, blend and cull state it relies on.
 */
#include "platform/render/gl/GlScenePass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/GlShadowPass.h"
#include "platform/render/gl/RenderMath.h"

namespace vantage {

namespace {
// `vFacing` is 1 where a surface faces the light squarely, 0 edge-on and negative when turned
// away: a normal of (0, 1, 0) under a light travelling along (0, -1, 0) gives 1.
// `ShadowCoordinate` and `vShadow` come from the lighting text spliced into the middle, so that
// text must stay ahead of `main`.
const std::string kMeshVertex = std::string(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDirection;
out float vFacing;
out vec2 vUv;
)") + SceneLighting::kVertexGlsl +
                                R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Per vertex: the meshes are flat-faced or finely curved, so it equals the per-pixel sum to the eye.
    vFacing = dot(normalize(uNormalMatrix * aNormal), -uLightDirection);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vShadow = ShadowCoordinate(world);
    gl_Position = uViewProjection * world;
}
)";

// The define has to precede the body, whose `#ifdef` picks the texture lookup. Light and fog
// change only the colour; the base alpha passes through for blending.
std::string MeshFragment(bool textured) {
    return std::string(textured ? "#define TEXTURED\n" : "") + R"(
in float vFacing;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
)" + SceneLighting::kFragmentGlsl +
           R"(
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUv) * uColor;
#else
    vec4 base = uColor;
#endif
    fragColor = vec4(Fogged(Lit(base.rgb, vFacing)), base.a);
}
)";
}

// The cube's directions with the camera's rotation, pushed to the far plane, turned by the sky's offset.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uSkyViewProjection;
uniform mat3 uTurn;
out vec3 vDirection;
void main() {
    vDirection = uTurn * aDirection;
    gl_Position = (uSkyViewProjection * vec4(aDirection, 1.0)).xyww;
}
)";

// Writes alpha 1 whatever the material's alpha is.
constexpr const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec4 uColor;
uniform highp samplerCube uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb * texture(uTexture, vDirection).rgb, 1.0);
}
)";

// Decides which list a surface joins, and with it whether it writes depth and can cast a shadow.
// Either sign is enough: a colour alpha of 1 still counts as translucent with a translucent
// texture.
bool IsTranslucent(const Material& material, const GlTexture& texture) {
    return material.GetColor().a < 1.0f || texture.translucent;
}
}  // namespace

// `lighting` is built from `program`, so `program` must stay declared before it in the struct.
GlScenePass::MeshProgram::MeshProgram(ShaderDialect dialect, const char* name, bool textured)
    : program(dialect, name, kMeshVertex, MeshFragment(textured)), lighting(program) {
    model = program.Uniform("uModel");
    viewProjection = program.Uniform("uViewProjection");
    normalMatrix = program.Uniform("uNormalMatrix");
    uvTransform = program.Uniform("uUvTransform");
    color = program.Uniform("uColor");
    // The plain program never samples this, so its location may be -1, which GL ignores when the
    // uniform is set.
    texture = program.Uniform("uTexture");
}

GlScenePass::GlScenePass(ShaderDialect dialect)
    : sky_(dialect, "sky", kSkyVertex, kSkyFragment),
      textured_(dialect, "textured mesh", true),
      plain_(dialect, "plain mesh", false) {
    // Corners 0 to 3 lie at z = -1 and 4 to 7 at z = 1. Six faces of two triangles make the 36
    // indices and 12 triangles that DrawSky counts on.
    const float corners[] = {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1,
                             -1, -1, 1,  1, -1, 1,  1, 1, 1,  -1, 1, 1};
    const GLubyte faces[] = {0, 1, 2, 0, 2, 3, 5, 4, 7, 5, 7, 6, 4, 0, 3, 4, 3, 7,
                             1, 5, 6, 1, 6, 2, 3, 2, 6, 3, 6, 7, 4, 5, 1, 4, 1, 0};
    glGenVertexArrays(1, &cubeArray_);
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attribute layout; DrawSky then needs to bind only this.
    glBindVertexArray(cubeArray_);
    glGenBuffers(1, &cubeVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glGenBuffers(1, &cubeIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cubeIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(faces), faces, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    // Filled by position, so the order must match the struct's fields: viewProjection, color,
    // texture, turn.
    skyUniforms_ = {sky_.Uniform("uSkyViewProjection"), sky_.Uniform("uColor"), sky_.Uniform("uTexture"),
                    sky_.Uniform("uTurn")};
    opaque_.reserve(256);
    translucent_.reserve(64);
}

// Needs the GL context still current.
GlScenePass::~GlScenePass() {
    glDeleteVertexArrays(1, &cubeArray_);
    glDeleteBuffers(1, &cubeVertices_);
    glDeleteBuffers(1, &cubeIndices_);
}

void GlScenePass::DrawSky(const SceneView& view, const Material& sky, GLuint cube, DrawTally& tally) {
    // At the far plane, where the depth buffer was cleared: only pixels that no surface covers pass.
    glEnable(GL_DEPTH_TEST);
    // The vertex shader puts w in place of z, so the sky's depth is exactly 1, the same as the
    // cleared buffer; `GL_LESS` would reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The camera is inside the cube, so culling could take away the very faces it looks at.
    glDisable(GL_CULL_FACE);
    sky_.Use();
    glUniformMatrix4fv(skyUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.skyViewProjection));
    const Color& color = sky.GetColor();
    glUniform4f(skyUniforms_.color, color.r, color.g, color.b, color.a);
    // Turning the panorama's u by the offset turns the directions looked up the other way round.
    const float angle = sky.GetTextureOffset().x * 6.28318531f;
    // An offset of 0.25 is a quarter turn: c = 0 and s = 1, so the direction (0, 0, 1) looks up
    // (1, 0, 0). Only the lookup turns; the cube's place on the screen does not.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::mat3 turn(glm::vec3(c, 0.0f, -s), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(s, 0.0f, c));
    glUniformMatrix3fv(skyUniforms_.turn, 1, GL_FALSE, glm::value_ptr(turn));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
    glUniform1i(skyUniforms_.texture, 0);
    glBindVertexArray(cubeArray_);
    glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_BYTE, nullptr);
    tally.Add(12);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void GlScenePass::Collect(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
                          GlTextureCache& textures, const std::filesystem::path& contentFolder) {
    opaque_.clear();
    translucent_.clear();
    casters_.clear();
    casterKeys_.clear();
    const Frustum camera(view.viewProjection);
    // Means something only when the view has shadows, which is why the caster test below checks
    // the strength before asking it.
    const Frustum light(view.lightViewProjection);
    int order = 0;
    for (const Ref<Renderer>& entry : world.Renderers()) {
        const Renderer* renderer = entry.Get();
        if (renderer == nullptr || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) {
            continue;
        }
        const GlMesh* mesh = meshes.Find(*renderer->GetMesh());
        if (mesh == nullptr) {
            continue;
        }
        // Static, because the items keep a pointer to their material beyond this loop.
        static const Material kPlain("plain");
        const Material& material = renderer->MaterialCount() > 0 ? renderer->DrawnMaterial(0) : kPlain;
        const std::string& name = material.GetTexture();
        const GlTexture& texture = name.empty() ? textures.White() : textures.Find(name, contentFolder);
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        const glm::vec3 centre(model * glm::vec4(mesh->centre, 1.0f));
        // The columns' lengths are the scales along the mesh's axes, and the largest one stretches
        // the bounding sphere: a scale of (1, 3, 2) turns a radius of 0.5 into 1.5. A smaller
        // factor would drop meshes that still reach into view.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        const float radius = mesh->radius * scale;
        // The distance runs to the object's origin, not to the centre of its sphere.
        const Item item{
            mesh,   model, &material, &texture, glm::length(glm::vec3(model[3]) - view.cameraPosition),
            order++};
        const bool translucent = IsTranslucent(material, texture);
        // Tested apart from the camera, since something out of view can still throw a shadow into
        // it.
        if (!translucent && renderer->CastShadows() && view.shadowStrength > 0.0f &&
            light.Sees(centre, radius)) {
            // Both lists grow together and are never sorted, so that index i means the same caster
            // in each and in the `kept` flags.
            casters_.push_back(item);
            casterKeys_.push_back({renderer, mesh, renderer->GetTransform().MoveStamp()});
        }
        if (camera.Sees(centre, radius)) {
            (translucent ? translucent_ : opaque_).push_back(item);
        }
    }
    // Ties keep the renderers' order, so that a frame draws the same whatever the sort does.
    std::sort(translucent_.begin(), translucent_.end(), [](const Item& a, const Item& b) {
        // Distances 5, 9, 5 for orders 0, 1, 2 come out as 1, 0, 2 here, and as 0, 2, 1 in the
        // opaque sort below.
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
}

// `kept` needs a flag for every caster of the last Collect. With flags true, false, true, asking
// for the kept ones draws casters 0 and 2, and asking for the others draws 1.
void GlScenePass::DrawShadowCasters(GlShadowPass& shadows, const std::vector<bool>& kept, bool keptOnes,
                                    DrawTally& tally) const {
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        if (kept[i] == keptOnes) {
            shadows.DrawMesh(*casters_[i].mesh, casters_[i].model);
            tally.Add(casters_[i].mesh->indexCount / 3);
        }
    }
}

// Uniforms stay with their program, so those that hold for the whole view are set only when the
// program changes, not for each item.
void GlScenePass::Use(const MeshProgram& program, const SceneView& view) {
    if (current_ == &program) {
        return;
    }
    current_ = &program;
    program.program.Use();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1i(program.texture, 0);
    program.lighting.Apply(view);
}

void GlScenePass::DrawOpaque(const SceneView& view, DrawTally& tally) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawItems(opaque_, view, tally);
    glDisable(GL_CULL_FACE);
}

void GlScenePass::DrawTranslucent(const SceneView& view, DrawTally& tally) {
    // Returns before touching any GL state when there is nothing to draw.
    if (translucent_.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Translucent surfaces are hidden by opaque ones but must not hide each other, so they test
    // depth without writing it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // A source alpha of 0.25 gives a quarter of the surface and three quarters of what lies
    // behind, which is why the far ones must be drawn first.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawItems(translucent_, view, tally);
    // `glClear` obeys the depth mask too, so it is not left off.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void GlScenePass::DrawItems(const std::vector<Item>& items, const SceneView& view, DrawTally& tally) {
    // Other passes may have bound their own programs and the view may be new, so the first item
    // must set everything again.
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0);
    for (const Item& item : items) {
        const bool textured = !item.material->GetTexture().empty();
        const MeshProgram& program = textured ? textured_ : plain_;
        Use(program, view);
        // Rotation and scale without the translation. A scale of (-1, 1, 1) gives a negative
        // determinant, which marks a mirrored mesh.
        const glm::mat3 linear(item.model);
        // A mirroring scale turns the winding over; the front face follows it.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
        // The inverse transpose keeps normals at right angles to a stretched surface: under a
        // scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), while the tangent (1, -1,
        // 0) becomes (2, -1, 0), and their dot product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const Color& color = item.material->GetColor();
        glUniform4f(program.color, color.r, color.g, color.b, color.a);
        if (textured) {
            const glm::vec2 scale = item.material->GetTextureScale();
            const glm::vec2 offset = item.material->GetTextureOffset();
            glUniform4f(program.uvTransform, scale.x, scale.y, offset.x, offset.y);
            glBindTexture(GL_TEXTURE_2D, item.texture->id);
        }
        glBindVertexArray(item.mesh->vertexArray);
        // The null offset reads from the start of the index buffer recorded in the mesh's vertex
        // array, so that array must be bound first.
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        tally.Add(item.mesh->indexCount / 3);
    }
    // Leaves no mesh's array bound, since a later index buffer binding would be recorded in it.
    glBindVertexArray(0);
    current_ = nullptr;
}

}  // namespace vantage
