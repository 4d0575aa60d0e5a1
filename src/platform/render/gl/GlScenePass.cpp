#include "platform/render/gl/GlScenePass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/RenderMath.h"

namespace vantage {

namespace {
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    float kept = exp(-uFogDensity * length(vWorld - uCameraPosition));
    fragColor = vec4(mix(uFogColor.rgb, lit, kept), base.a);
}
)";

// One triangle that covers the screen, at the far plane.
constexpr const char* kSkyVertex = R"(
out vec2 vClip;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vClip = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uUvTransform;
uniform float uTextured;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w);
    vec4 color = uColor;
    if (uTextured > 0.5) {
        vec2 panorama = vec2(atan(ray.x, ray.z) * 0.15915494 + 0.5, asin(clamp(ray.y, -1.0, 1.0)) * 0.31830989 + 0.5);
        color *= textureLod(uTexture, panorama * uUvTransform.xy + uUvTransform.zw, 0.0);
    }
    fragColor = vec4(color.rgb, 1.0);
}
)";

bool IsTranslucent(const Material& material, const GlTexture& texture) {
    return material.GetColor().a < 1.0f || texture.translucent;
}
}  // namespace

GlScenePass::GlScenePass(ShaderDialect dialect)
    : sky_(dialect, "sky", kSkyVertex, kSkyFragment), mesh_(dialect, "mesh", kMeshVertex, kMeshFragment) {
    glGenVertexArrays(1, &emptyArray_);
    meshUniforms_ = {
        mesh_.Uniform("uModel"),          mesh_.Uniform("uViewProjection"), mesh_.Uniform("uNormalMatrix"),
        mesh_.Uniform("uUvTransform"),    mesh_.Uniform("uColor"),          mesh_.Uniform("uTexture"),
        mesh_.Uniform("uLightDirection"), mesh_.Uniform("uLightColor"),     mesh_.Uniform("uAmbient"),
        mesh_.Uniform("uCameraPosition"), mesh_.Uniform("uFogColor"),       mesh_.Uniform("uFogDensity")};
    skyUniforms_ = {sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uColor"), sky_.Uniform("uTexture"),
                    sky_.Uniform("uUvTransform"), sky_.Uniform("uTextured")};
    opaque_.reserve(256);
    translucent_.reserve(64);
}

GlScenePass::~GlScenePass() {
    glDeleteVertexArrays(1, &emptyArray_);
}

void GlScenePass::DrawSky(const SceneView& view, const Material& sky, const GlTexture& texture) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_.Use();
    glUniformMatrix4fv(skyUniforms_.inverseViewProjection, 1, GL_FALSE,
                       glm::value_ptr(view.inverseSkyViewProjection));
    const Color& color = sky.GetColor();
    glUniform4f(skyUniforms_.color, color.r, color.g, color.b, color.a);
    const glm::vec2 scale = sky.GetTextureScale();
    const glm::vec2 offset = sky.GetTextureOffset();
    glUniform4f(skyUniforms_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    glUniform1f(skyUniforms_.textured, sky.GetTexture().empty() ? 0.0f : 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glUniform1i(skyUniforms_.texture, 0);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int GlScenePass::DrawRenderers(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
                               GlTextureCache& textures, const std::filesystem::path& contentFolder) {
    opaque_.clear();
    translucent_.clear();
    for (const Ref<Renderer>& entry : world.Renderers()) {
        const Renderer* renderer = entry.Get();
        if (renderer == nullptr || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) {
            continue;
        }
        const GlMesh* mesh = meshes.Find(*renderer->GetMesh());
        if (mesh == nullptr) {
            continue;
        }
        static const Material kPlain("plain");
        const Material& material = renderer->MaterialCount() > 0 ? renderer->DrawnMaterial(0) : kPlain;
        const std::string& name = material.GetTexture();
        const GlTexture& texture = name.empty() ? textures.White() : textures.Find(name, contentFolder);
        const glm::mat4 model = RenderMath::ModelMatrix(renderer->GetTransform());
        const float distance = glm::length(glm::vec3(model[3]) - view.cameraPosition);
        (IsTranslucent(material, texture) ? translucent_ : opaque_)
            .push_back({mesh, model, &material, &texture, distance});
    }
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    mesh_.Use();
    glUniformMatrix4fv(meshUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(meshUniforms_.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(meshUniforms_.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(meshUniforms_.ambient, 1, glm::value_ptr(view.ambient));
    glUniform3fv(meshUniforms_.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform4f(meshUniforms_.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b, view.fogColor.a);
    glUniform1f(meshUniforms_.fogDensity, view.fogDensity);
    glUniform1i(meshUniforms_.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque_) {
        DrawItem(item);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : translucent_) {
        DrawItem(item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return static_cast<int>(opaque_.size() + translucent_.size());
}

void GlScenePass::DrawItem(const Item& item) {
    const glm::mat3 linear(item.model);
    // A mirroring scale turns the winding over; the front face follows it.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(meshUniforms_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(meshUniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Color& color = item.material->GetColor();
    glUniform4f(meshUniforms_.color, color.r, color.g, color.b, color.a);
    const glm::vec2 scale = item.material->GetTextureScale();
    const glm::vec2 offset = item.material->GetTextureOffset();
    glUniform4f(meshUniforms_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    glBindTexture(GL_TEXTURE_2D, item.texture->id);
    glBindVertexArray(item.mesh->vertexArray);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace vantage
