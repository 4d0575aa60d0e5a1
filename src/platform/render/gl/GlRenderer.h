// The desktop and browser renderer: draws the scene through the drawing camera, then the UI, with
// OpenGL 3.3 core or OpenGL ES 3.0, once a frame after LateUpdate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/gl/ShaderSource.h"

namespace vantage {

class Canvas;
class Engine;
class GlMeshCache;
class GlParticlePass;
class GlScenePass;
class GlTextureCache;
class GlUiPass;

// Made and used while the window's GL context is current. Draws into the framebuffer the size of the
// Screen service; showing the picture (swapping buffers) is the window's job. With no enabled camera the
// frame is black apart from the UI; with no sky material it clears to the fog colour.
class GlRenderer : public Subsystem {
public:
    // What the last Render drew: every draw call and triangle sent to GL (the shadow map's, the scene's, the
    // sky's, the particles' and the UI's), the scene's share of the calls, the particles and the UI's calls.
    struct FrameStats {
        int drawCalls = 0;
        std::int64_t triangles = 0;
        int sceneDrawCalls = 0;
        int particles = 0;
        int uiDraws = 0;
    };

    // Throws std::runtime_error when a shader does not build, which no scene can cause: the UI's here, the
    // passes that draw through a camera at the first frame with one. Linked programs are kept in
    // `programFolder` between runs (GlProgramCache); empty keeps none.
    GlRenderer(Engine& engine, ShaderDialect dialect, const std::filesystem::path& programFolder = {});
    ~GlRenderer() override;

    void Render() override;
    // Frees every GL object while the context is still current, before the window closes; the renderer
    // draws nothing afterwards.
    void ReleaseContext();

    const FrameStats& LastFrame() const { return stats_; }

private:
    struct Gpu;

    Engine& engine_;
    std::unique_ptr<Gpu> gpu_;
    std::vector<Canvas*> canvases_;
    FrameStats stats_;
};

}  // namespace vantage
