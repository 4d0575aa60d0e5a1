/*
 * Draws skinned meshes from one set of buffers per model, once as depth into the shadow map and
 * once lit into the scene, with the joints blended in the vertex shader. Collect must run first in
 * a frame: it fills the two lists that DrawShadowCasters and Draw go through. Those lists hold
 * plain pointers, so the renderers must live until the frame's draws are done. Both draws share
 * DrawBodies and differ there in their uniform locations and in whether a tint is sent.
 */
#include "platform/render/gl/GlSkinnedPass.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/GlVertexArrays.h"
#include "platform/render/gl/RenderMath.h"
#include "platform/render/gl/SceneLighting.h"
#include "platform/render/gl/ShaderSource.h"

namespace vantage {

namespace {
// The joint array's size is spliced in from Model::kMaxJoints; the shadow map's program shares the bending.
const std::string kSkinning = "const int kJoints = " + std::to_string(Model::kMaxJoints) + ";\n" + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uJoints[kJoints];
mat4 ToWorld() {
    mat4 skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
                aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
    return uModel * skin;
}
)";

// The vertex colour's alpha is a switch, not an opacity: above 0.5 the vertex keeps its own
// colour, otherwise it takes the renderer's tint. kSkinning must stay defined above, because
// strings in one file are initialised from top to bottom.
const std::string kSkinnedVertex = kSkinning + SceneLighting::kVertexGlsl + R"(
uniform vec4 uTint;
out vec3 vNormal;
out vec3 vColor;
void main() {
    mat4 toWorld = ToWorld();
    vec4 world = toWorld * vec4(aPosition, 1.0);
    // Joints turn and move but do not stretch, so the same matrix carries the normals.
    vNormal = mat3(toWorld) * aNormal;
    vColor = aColor.a > 0.5 ? aColor.rgb : uTint.rgb;
    vShadow = ShadowCoordinate(world);
    gl_Position = uViewProjection * world;
}
)";

// Flat-coloured low-poly people: a half-lambert wrap keeps the shaded side readable at a distance.
const std::string kSkinnedFragment = std::string(R"(
in vec3 vNormal;
in vec3 vColor;
out vec4 fragColor;
)") + SceneLighting::kFragmentGlsl +
                                     R"(
void main() {
    float facing = dot(normalize(vNormal), -uLightDirection);
    float wrapped = clamp(facing * 0.75 + 0.25, 0.0, 1.0);
    fragColor = vec4(Fogged(Lit(vColor, wrapped)), 1.0);
}
)";

// Bends the vertices with the same ToWorld as the lit program, so a shadow matches its body's
// pose. Here uViewProjection receives the light's matrix.
const std::string kDepthVertex = kSkinning + R"(
void main() {
    gl_Position = uViewProjection * (ToWorld() * vec4(aPosition, 1.0));
}
)";

// One vertex as it lies interleaved in the buffer, its members in the order of shader locations 0
// to 4. Joint indices travel as floats and the shader turns them back into integers, which is
// exact for small whole numbers.
struct SkinnedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec4 joints;
    glm::vec4 weights;
};

}  // namespace

// lighting_ is built from program_, so program_ must stay declared before it in the class: members
// are built in the order of declaration, not of this list.
GlSkinnedPass::GlSkinnedPass(ShaderDialect dialect)
    : program_(dialect, "skinned", kSkinnedVertex, kSkinnedFragment),
      depth_(dialect, "skinned shadow", kDepthVertex, ShaderSource::kDepthOnlyFragment),
      lighting_(program_) {
    uniforms_ = {program_.Uniform("uModel"), program_.Uniform("uViewProjection"), program_.Uniform("uJoints"),
                 program_.Uniform("uTint")};
    // The depth program has no tint. GL ignores location -1, and DrawShadowCasters asks DrawBodies
    // not to send one.
    depthUniforms_ = {depth_.Uniform("uModel"), depth_.Uniform("uViewProjection"), depth_.Uniform("uJoints"),
                      -1};
}

GlSkinnedPass::~GlSkinnedPass() {
    // The pass owns these GL objects, so it must be destroyed while the GL context is still
    // current.
    for (auto& [model, buffers] : models_) {
        glDeleteVertexArrays(1, &buffers.vertexArray);
        glDeleteBuffers(1, &buffers.vertices);
        glDeleteBuffers(1, &buffers.indices);
    }
}

// Looks the model up by its address and fills the new entry on the first call. The returned
// reference stays valid as other models are added, since an unordered_map does not move its
// elements.
const GlMesh& GlSkinnedPass::Upload(const Model& model) {
    auto [found, added] = models_.try_emplace(&model);
    GlMesh& buffers = found->second;
    if (!added) {
        return buffers;
    }
    // The positions set the vertex count and the other four arrays are read at the same index, so
    // each must be at least as long.
    std::vector<SkinnedVertex> vertices(model.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {model.positions[i], model.normals[i], model.colors[i], model.jointIndices[i],
                       model.jointWeights[i]};
    }
    UploadIndexed(buffers, vertices, model.indices);
    // The pointers are recorded in the vertex array bound at this moment; unbinding it afterwards
    // keeps later calls from altering it.
    FloatAttribute<SkinnedVertex>(0, 3, offsetof(SkinnedVertex, position));
    FloatAttribute<SkinnedVertex>(1, 3, offsetof(SkinnedVertex, normal));
    FloatAttribute<SkinnedVertex>(2, 4, offsetof(SkinnedVertex, color));
    FloatAttribute<SkinnedVertex>(3, 4, offsetof(SkinnedVertex, joints));
    FloatAttribute<SkinnedVertex>(4, 4, offsetof(SkinnedVertex, weights));
    glBindVertexArray(0);
    // Round the rest pose, grown so that a limb swung out stays inside.
    const PointBox box = BoxAround(model.positions);
    buffers.centre = (box.low + box.high) * 0.5f;
    // Half the diagonal would just enclose the box, and this takes three quarters plus 0.5. A box
    // of 0.6 x 1.8 x 0.6 has a diagonal of about 1.99, so the radius is about 1.99 instead of
    // 0.995.
    buffers.radius = glm::length(box.high - box.low) * 0.75f + 0.5f;
    return buffers;
}

void GlSkinnedPass::Collect(const SceneView& view, const RenderWorld& world) {
    bodies_.clear();
    casters_.clear();
    const Frustum camera(view.viewProjection);
    const Frustum light(view.lightViewProjection);
    for (const Ref<Renderer>& entry : world.Renderers()) {
        const auto* renderer = dynamic_cast<const SkinnedMeshRenderer*>(entry.Get());
        // The cast gives null both for an empty entry and for a renderer of another kind, so one
        // test covers the two.
        if (renderer == nullptr || !renderer->IsActiveAndEnabled() || !renderer->GetModel()) {
            continue;
        }
        // A count that differs from the model's joints means the matrices do not belong to this
        // model's pose, and vertices would be bent by the wrong ones or by none.
        if (renderer->SkinMatrices().size() != renderer->GetModel()->joints.size()) {
            continue;
        }
        // The upload comes before the visibility tests because the bounding sphere is worked out
        // there. A model is therefore sent to GL even if its first body is out of view.
        const GlMesh& buffers = Upload(*renderer->GetModel());
        const glm::mat4 placed = renderer->GetTransform().LocalToWorldMatrix();
        const glm::vec3 centre(placed * glm::vec4(buffers.centre, 1.0f));
        // The lengths of the three columns are the scales along the axes. The largest keeps the
        // sphere big enough under uneven scaling: with (1, 2, 1) a radius of 1.5 becomes 3.
        const float scale = std::max({glm::length(glm::vec3(placed[0])), glm::length(glm::vec3(placed[1])),
                                      glm::length(glm::vec3(placed[2]))});
        if (camera.Sees(centre, buffers.radius * scale)) {
            bodies_.push_back(renderer);
        }
        // Tested apart from the camera, since a body out of view can still throw its shadow into
        // it.
        if (renderer->CastShadows() && view.shadowStrength > 0.0f &&
            light.Sees(centre, buffers.radius * scale)) {
            casters_.push_back(renderer);
        }
    }
}

void GlSkinnedPass::DrawBodies(const std::vector<const SkinnedMeshRenderer*>& bodies,
                               const Uniforms& uniforms, bool tinted, DrawTally& tally) {
    for (const SkinnedMeshRenderer* renderer : bodies) {
        const Model& model = *renderer->GetModel();
        const std::vector<glm::mat4>& joints = renderer->SkinMatrices();
        const glm::mat4 placed = renderer->GetTransform().LocalToWorldMatrix();
        // Winding is set per body, as a mirrored one would otherwise have its wrong side culled.
        glFrontFace(glm::determinant(glm::mat3(placed)) < 0.0f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(placed));
        // Sends as many matrices as the model has joints, from the first array element on. The
        // shader's array holds Model::kMaxJoints, so a model must stay within that.
        glUniformMatrix4fv(uniforms.joints, static_cast<GLsizei>(joints.size()), GL_FALSE,
                           glm::value_ptr(joints[0]));
        if (tinted) {
            // A renderer without materials is tinted with the default Color.
            const Color tint =
                renderer->MaterialCount() > 0 ? renderer->DrawnMaterial(0).GetColor() : Color{};
            glUniform4f(uniforms.tint, tint.r, tint.g, tint.b, tint.a);
        }
        // Collect has already uploaded this model, so this is a plain lookup.
        const GlMesh& buffers = Upload(model);
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        tally.Add(buffers.indexCount / 3);
    }
    glBindVertexArray(0);
}

// Relies on the culling, offset and viewport that GlShadowPass::Begin has set. It leaves its own
// program in use, so GlShadowPass::DrawMesh calls for the same map must come before it.
void GlSkinnedPass::DrawShadowCasters(const glm::mat4& lightViewProjection, DrawTally& tally) {
    if (casters_.empty()) {
        return;
    }
    depth_.Use();
    glUniformMatrix4fv(depthUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    DrawBodies(casters_, depthUniforms_, false, tally);
}

void GlSkinnedPass::Draw(const SceneView& view, DrawTally& tally) {
    if (bodies_.empty()) {
        return;
    }
    program_.Use();
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    lighting_.Apply(view);
    // The state is set here in full rather than taken over from the pass before, and culling goes
    // off again after the bodies.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawBodies(bodies_, uniforms_, true, tally);
    glDisable(GL_CULL_FACE);
}

}  // namespace vantage
