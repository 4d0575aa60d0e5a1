/*
 * Holds the GLSL for sunlight, shadow and fog, and feeds its uniforms. The vertex part turns a
 * world position into shadow-map coordinates, which reach the fragment part interpolated in
 * `vShadow`. The constructor looks the uniform locations up once per program, and Apply then sends
 * a frame's values to them and binds the shadow map.
 */
#include "platform/render/gl/SceneLighting.h"

#include <glm/gtc/type_ptr.hpp>

namespace vantage {

// `uShadowMatrix` must already map into 0..1 rather than clip space's -1..1, since the fragment
// side tests the result against 0 and 1 and samples with it unchanged.
const char* const SceneLighting::kVertexGlsl = R"(
uniform mat4 uShadowMatrix;
out vec3 vShadow;
// The light's projection is orthographic: w stays 1, and three coordinates are all a pixel needs.
vec3 ShadowCoordinate(vec4 world) {
    return (uShadowMatrix * world).xyz;
}
)";

// One depth-compared sample: GL filters it between the four nearest texels, which softens the edge for the
// price of a single lookup. Outside the map everything is lit.
const char* const SceneLighting::kFragmentGlsl = R"(
in vec3 vShadow;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uPixelRay;
uniform vec4 uFogColor;
uniform vec3 uFog;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
float Sunlit() {
    if (uShadowStrength <= 0.0) {
        return 1.0;
    }
    vec3 c = vShadow;
    vec3 inside = step(vec3(0.0), c) * step(c, vec3(1.0));
    float shade = texture(uShadowMap, c);
    return 1.0 - uShadowStrength * inside.x * inside.y * inside.z * (1.0 - shade);
}
vec3 Lit(vec3 base, float facing) {
    float sun = facing > 0.0 ? facing * Sunlit() : 0.0;
    return base * (uAmbient + uLightColor * sun);
}
// The distance from the camera comes from the pixel itself: its view ray at unit depth, times its depth
// (1 / w), so no world position is carried from the vertices for it.
vec3 Fogged(vec3 colour) {
    vec2 ray = gl_FragCoord.xy * uPixelRay.xy + uPixelRay.zw;
    float beyond = max(length(vec3(ray, 1.0)) / gl_FragCoord.w - uFog.x, 0.0);
    float kept = exp(-uFog.z * beyond) * clamp(1.0 - beyond * uFog.y, 0.0, 1.0);
    return mix(uFogColor.rgb, colour, kept);
}
)";

// The list fills the struct by position, so its order must match the order in which the fields are
// declared.
SceneLighting::SceneLighting(const GlProgram& program) {
    uniforms_ = {program.Uniform("uLightDirection"), program.Uniform("uLightColor"),
                 program.Uniform("uAmbient"),        program.Uniform("uPixelRay"),
                 program.Uniform("uFogColor"),       program.Uniform("uFog"),
                 program.Uniform("uShadowMatrix"),   program.Uniform("uShadowMap"),
                 program.Uniform("uShadowStrength")};
}

void SceneLighting::Apply(const SceneView& view) const {
    glUniform3fv(uniforms_.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(uniforms_.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(uniforms_.ambient, 1, glm::value_ptr(view.ambient));
    glUniform4fv(uniforms_.pixelRay, 1, glm::value_ptr(view.pixelRay));
    glUniform4f(uniforms_.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b, view.fogColor.a);
    // With fog from 10 to 50 and no density this is (10, 0.025, 0): a pixel 30 away lies 20 beyond
    // the start and keeps 1 - 20 * 0.025 = 0.5 of its colour.
    glUniform3fv(uniforms_.fog, 1, glm::value_ptr(view.fog));
    glUniformMatrix4fv(uniforms_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view.shadowMatrix));
    // A sampler uniform takes the unit's index, not the texture's name or the GL_TEXTURE1
    // constant.
    glUniform1i(uniforms_.shadowMap, kShadowUnit);
    // At 0 the shader returns full sun before it samples the map.
    glUniform1f(uniforms_.shadowStrength, view.shadowStrength);
    // A sampler of the shadow kind must always see a depth texture with comparison on, even unused.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Binding acts on the active unit, so the unit is selected first and set back to 0 afterwards;
    // otherwise later texture binds would replace the shadow map.
    glBindTexture(GL_TEXTURE_2D, view.shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace vantage
