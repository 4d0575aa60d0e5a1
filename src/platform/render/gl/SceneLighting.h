// The lighting, shadow and fog code that the mesh, skinned-body and particle shaders share, and the
// uniforms it reads, set from the frame's SceneView.
#pragma once

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/SceneView.h"

namespace vantage {

class SceneLighting {
public:
    // Spliced into a vertex shader before its main: `vShadow = ShadowCoordinate(world);` feeds the
    // fragment side.
    static const char* const kVertexGlsl;
    // Spliced into a fragment shader before its main: `Lit(base, facing)` is the surface colour lit by the
    // ambient light and the sun's share `facing` (0..1) through the shadow map; `Fogged(colour)` mixes in
    // the fog by the distance from the camera, worked out from the pixel's window position and depth. `Lit`
    // reads `vShadow`.
    static const char* const kFragmentGlsl;
    // The shadow map's texture unit.
    static constexpr int kShadowUnit = 1;

    SceneLighting() = default;
    explicit SceneLighting(const GlProgram& program);
    // The program must be in use.
    void Apply(const SceneView& view) const;

private:
    struct {
        GLint lightDirection = -1, lightColor = -1, ambient = -1, pixelRay = -1, fogColor = -1, fog = -1,
              shadowMatrix = -1, shadowMap = -1, shadowStrength = -1;
    } uniforms_;
};

}  // namespace vantage
