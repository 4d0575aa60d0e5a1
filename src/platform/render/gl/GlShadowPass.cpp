/*
 * Renders the scene's depth from a directional light into two square maps of the same size and
 * format, one that is sampled later and one that keeps scenery between frames. LightViewProjection
 * gives the matrix for drawing, and TextureMatrix turns it into the one for lookups. A frame may
 * first call BeginScenery and DrawMesh to renew the kept map; it then calls Begin, DrawMesh for
 * the rest, and End. From Target until End the GL state suits depth drawing alone, with colour
 * writes off and front faces culled.
 */
#include "platform/render/gl/GlShadowPass.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/ShaderSource.h"

namespace vantage {

namespace {
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// A depth texture of the map's size and a framebuffer drawing into it; the one the scene samples compares
// depths as it is read.
void MakeShadowTarget(GLuint& texture, GLuint& framebuffer, bool sampled) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, GlShadowPass::kTexels, GlShadowPass::kTexels, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With comparison switched on, linear filtering lets GL blend the results of neighbouring
    // depth tests, which softens edges. The other map is a source for Begin's copy, so nearest is
    // enough.
    const GLint filter = sampled ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (sampled) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so drawing and reading are both set to none; some GL versions
    // would otherwise call the framebuffer incomplete.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
}  // namespace

GlShadowPass::GlShadowPass(ShaderDialect dialect)
    : program_(dialect, "shadow", kShadowVertex, ShaderSource::kDepthOnlyFragment) {
    lightViewProjection_ = program_.Uniform("uLightViewProjection");
    model_ = program_.Uniform("uModel");
    MakeShadowTarget(depth_, framebuffer_, true);
    MakeShadowTarget(sceneryDepth_, sceneryFramebuffer_, false);
}

GlShadowPass::~GlShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    glDeleteFramebuffers(1, &sceneryFramebuffer_);
    glDeleteTextures(1, &sceneryDepth_);
}

glm::mat4 GlShadowPass::LightViewProjection(const glm::vec3& lightDirection, const glm::vec3& eye,
                                            const glm::vec3& forward) {
    // The light's axes, left-handed like a camera's: forward along the light, right = up x forward.
    const glm::vec3 f = glm::normalize(lightDirection);
    // Within about 8 degrees of vertical the light is nearly parallel to the y axis and the cross
    // product below would shrink towards zero, so z takes over as the hint.
    const glm::vec3 upHint =
        std::abs(f.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 r = glm::normalize(glm::cross(upHint, f));
    const glm::vec3 u = glm::cross(f, r);
    // Dropping y keeps the centre the same distance ahead when the camera tilts. Looking straight
    // up or down leaves no direction to normalise, hence the fixed z.
    glm::vec3 flat(forward.x, 0.0f, forward.z);
    flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 centre = eye + flat * kReach;
    // The centre in whole texels across the light, so that a turning camera does not make the edges crawl.
    const float texel = kArea / static_cast<float>(kTexels);
    // A texel is 90 / 1024, about 0.088 m. A centre at 10.0 along r is 113.8 texels, floored to
    // 113, which puts it back at about 9.93.
    const float x = std::floor(glm::dot(centre, r) / texel) * texel;
    const float y = std::floor(glm::dot(centre, u) / texel) * texel;
    // Depth needs no rounding, as a shift along the light moves no texel sideways.
    const float z = glm::dot(centre, f);
    glm::mat4 view(1.0f);
    // Each column holds one component of the three axes, so multiplying a world point gives its
    // dot products with r, u and f.
    view[0] = glm::vec4(r.x, u.x, f.x, 0.0f);
    view[1] = glm::vec4(r.y, u.y, f.y, 0.0f);
    view[2] = glm::vec4(r.z, u.z, f.z, 0.0f);
    // The centre lands at depth 80, the middle of the projection's 0 to 160.
    view[3] = glm::vec4(-x, -y, -z + kDepth * 0.5f, 1.0f);
    const float half = kArea * 0.5f;
    return glm::orthoLH_NO(-half, half, -half, half, 0.0f, kDepth) * view;
}

glm::mat4 GlShadowPass::TextureMatrix(const glm::mat4& lightViewProjection) {
    // The constructor puts 0.5 on the whole diagonal, w included. The new last column sets w back
    // to 1 and adds the shift, so -1 becomes 0 and 1 stays 1.
    glm::mat4 bias(0.5f);
    bias[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return bias * lightViewProjection;
}

void GlShadowPass::BeginScenery(const glm::mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneryFramebuffer_);
    // glClear obeys the depth mask, so writes must be on before it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Target(sceneryFramebuffer_, lightViewProjection);
}

void GlShadowPass::Begin(const glm::mat4& lightViewProjection, bool withScenery) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDepthMask(GL_TRUE);
    if (withScenery) {
        // Same size and format: a plain copy, no drawing.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneryFramebuffer_);
        glBlitFramebuffer(0, 0, kTexels, kTexels, 0, 0, kTexels, kTexels, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    Target(framebuffer_, lightViewProjection);
}

void GlShadowPass::Target(GLuint framebuffer, const glm::mat4& lightViewProjection) {
    // Binds for reading and drawing together, which also ends the separate read binding that Begin
    // makes for its copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kTexels, kTexels);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The faces turned away from the light write the depth, and a slope-scaled offset pushes them further,
    // so that lit faces do not shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number scales with a face's slope in depth; the second is a constant that also
    // shifts faces square to the light.
    glPolygonOffset(1.5f, 2.0f);
    program_.Use();
    glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
}

void GlShadowPass::DrawMesh(const GlMesh& mesh, const glm::mat4& model) {
    // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses
    // the triangles' winding. Without the switch, culling would drop the wrong side.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Depth test, blending and winding stay as the pass left them, so whatever draws next has to set
// its own.
void GlShadowPass::End(int width, int height) {
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace vantage
