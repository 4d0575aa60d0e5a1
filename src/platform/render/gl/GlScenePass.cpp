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

// The dome's directions with the camera's rotation, pushed to the far plane.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aPanorama;
uniform mat4 uSkyViewProjection;
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    vUv = aPanorama * uUvTransform.xy + uUvTransform.zw;
    gl_Position = (uSkyViewProjection * vec4(aDirection, 1.0)).xyww;
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uTextured;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uTextured > 0.5) {
        color *= textureLod(uTexture, vUv, 0.0);
    }
    fragColor = vec4(color.rgb, 1.0);
}
)";

// Steps round the compass and from straight down to straight up; enough that the dome's flat faces do not
// show in a gradient.
constexpr int kDomeColumns = 48;
constexpr int kDomeRows = 24;

bool IsTranslucent(const Material& material, const GlTexture& texture) {
    return material.GetColor().a < 1.0f || texture.translucent;
}
}  // namespace

GlScenePass::GlScenePass(ShaderDialect dialect)
    : sky_(dialect, "sky", kSkyVertex, kSkyFragment), mesh_(dialect, "mesh", kMeshVertex, kMeshFragment) {
    std::vector<float> vertices;
    for (int row = 0; row <= kDomeRows; ++row) {
        const float v = static_cast<float>(row) / kDomeRows;
        const float latitude = (v - 0.5f) * 3.14159265f;
        for (int column = 0; column <= kDomeColumns; ++column) {
            const float u = static_cast<float>(column) / kDomeColumns;
            // u = atan(x, z) / 2 pi + 0.5: the seam is straight behind (-z), at u = 0 and u = 1.
            const float longitude = (u - 0.5f) * 2.0f * 3.14159265f;
            vertices.insert(vertices.end(), {std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                                             std::cos(longitude) * std::cos(latitude), u, v});
        }
    }
    std::vector<GLuint> indices;
    for (int row = 0; row < kDomeRows; ++row) {
        for (int column = 0; column < kDomeColumns; ++column) {
            const auto at = static_cast<GLuint>(row * (kDomeColumns + 1) + column);
            const auto above = static_cast<GLuint>(at + kDomeColumns + 1);
            indices.insert(indices.end(), {at, above, at + 1, at + 1, above, above + 1});
        }
    }
    domeIndexCount_ = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &domeArray_);
    glBindVertexArray(domeArray_);
    glGenBuffers(1, &domeVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, domeVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &domeIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    meshUniforms_ = {
        mesh_.Uniform("uModel"),          mesh_.Uniform("uViewProjection"), mesh_.Uniform("uNormalMatrix"),
        mesh_.Uniform("uUvTransform"),    mesh_.Uniform("uColor"),          mesh_.Uniform("uTexture"),
        mesh_.Uniform("uLightDirection"), mesh_.Uniform("uLightColor"),     mesh_.Uniform("uAmbient"),
        mesh_.Uniform("uCameraPosition"), mesh_.Uniform("uFogColor"),       mesh_.Uniform("uFogDensity")};
    skyUniforms_ = {sky_.Uniform("uSkyViewProjection"), sky_.Uniform("uColor"), sky_.Uniform("uTexture"),
                    sky_.Uniform("uUvTransform"), sky_.Uniform("uTextured")};
    opaque_.reserve(256);
    translucent_.reserve(64);
}

GlScenePass::~GlScenePass() {
    glDeleteVertexArrays(1, &domeArray_);
    glDeleteBuffers(1, &domeVertices_);
    glDeleteBuffers(1, &domeIndices_);
}

void GlScenePass::DrawSky(const SceneView& view, const Material& sky, const GlTexture& texture) {
    // At the far plane, where the depth buffer was cleared: only pixels that no surface covers pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    glUniformMatrix4fv(skyUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.skyViewProjection));
    const Color& color = sky.GetColor();
    glUniform4f(skyUniforms_.color, color.r, color.g, color.b, color.a);
    const glm::vec2 scale = sky.GetTextureScale();
    const glm::vec2 offset = sky.GetTextureOffset();
    glUniform4f(skyUniforms_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    glUniform1f(skyUniforms_.textured, sky.GetTexture().empty() ? 0.0f : 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glUniform1i(skyUniforms_.texture, 0);
    glBindVertexArray(domeArray_);
    glDrawElements(GL_TRIANGLES, domeIndexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

int GlScenePass::DrawOpaque(const SceneView& view, const RenderWorld& world, GlMeshCache& meshes,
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
            .push_back({mesh, model, &material, &texture, distance,
                        static_cast<int>(opaque_.size() + translucent_.size())});
    }
    // Ties keep the renderers' order, so that a frame draws the same whatever the sort does.
    std::sort(translucent_.begin(), translucent_.end(), [](const Item& a, const Item& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });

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
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return static_cast<int>(opaque_.size());
}

int GlScenePass::DrawTranslucent() {
    if (translucent_.empty()) {
        return 0;
    }
    // The mesh program keeps the frame's uniforms that DrawOpaque gave it.
    mesh_.Use();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : translucent_) {
        DrawItem(item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return static_cast<int>(translucent_.size());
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
