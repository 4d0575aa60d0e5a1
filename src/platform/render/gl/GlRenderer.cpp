#include "platform/render/gl/GlRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlParticlePass.h"
#include "platform/render/gl/GlProgramCache.h"
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlShadowPass.h"
#include "platform/render/gl/GlSkinnedPass.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/RenderMath.h"
#include "platform/services/Screen.h"
#include "platform/ui/EventSystem.h"

namespace vantage {

struct GlRenderer::Gpu {
    // The passes that draw through a camera, made at the first frame that has one: a start on a screen of
    // UI alone (the splash) does not wait for their shaders and shadow map.
    struct World {
        explicit World(ShaderDialect dialect)
            : scene(dialect), skinned(dialect), shadows(dialect), particles(dialect) {}

        GlScenePass scene;
        GlSkinnedPass skinned;
        GlShadowPass shadows;
        GlParticlePass particles;
        std::vector<bool> keptCasters;  // this frame's, one per mesh caster
    };

    Gpu(ShaderDialect shaders, const std::filesystem::path& programFolder)
        : programs(programFolder), dialect(shaders), ui(shaders) {}

    World& Passes() {
        if (!world) {
            world = std::make_unique<World>(dialect);
        }
        return *world;
    }

    // First, so that every pass's programs, the UI's included, are read from it and written to it.
    GlProgramCache programs;
    ShaderDialect dialect;
    GlTextureCache textures;
    GlMeshCache meshes;
    std::unique_ptr<World> world;
    GlUiPass ui;
};

namespace {
glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The sun is the light enabled last, so that a mission's own light takes over from the scene's.
const Light* Sun(const RenderWorld& world) {
    const std::vector<Ref<Light>>& lights = world.Lights();
    for (auto entry = lights.rbegin(); entry != lights.rend(); ++entry) {
        if (const Light* light = entry->Get(); light != nullptr && light->IsActiveAndEnabled()) {
            return light;
        }
    }
    return nullptr;
}

SceneView ViewOf(const Camera& camera, const Light* sun, const RenderSettings& settings, glm::vec2 screen) {
    SceneView view;
    view.viewProjection = RenderMath::ViewProjection(camera);
    view.skyViewProjection = RenderMath::SkyViewProjection(camera);
    const Transform& eye = camera.GetTransform();
    view.cameraPosition = eye.Position();
    view.cameraForward = eye.Forward();
    view.cameraRight = eye.Right();
    view.cameraUp = eye.Up();
    // The projection keeps x / depth * [0][0] and y / depth * [1][1] in -1..1 across the window.
    const glm::mat4 projection = camera.ProjectionMatrix();
    const glm::vec2 unit(1.0f / projection[0][0], 1.0f / projection[1][1]);
    view.pixelRay = {2.0f * unit.x / screen.x, 2.0f * unit.y / screen.y, -unit.x, -unit.y};
    if (sun != nullptr) {
        view.lightDirection = sun->Direction();
        view.lightColor = Rgb(sun->GetColor()) * std::max(sun->Intensity(), 0.0f);
        view.shadowStrength = std::clamp(sun->ShadowStrength(), 0.0f, 1.0f);
    }
    view.ambient = Rgb(settings.AmbientLight());
    view.fogColor = settings.FogColor();
    if (settings.Fog()) {
        const float start = std::max(settings.FogStart(), 0.0f);
        const float end = settings.FogEnd();
        view.fog = {start, end > start ? 1.0f / (end - start) : 0.0f, std::max(settings.FogDensity(), 0.0f)};
    }
    return view;
}
// The still scenery comes from the kept map when it can; what moves, and every skinned body, is drawn over
// it.
void DrawShadowMap(GlShadowPass& shadows, const GlScenePass& scene, GlSkinnedPass& skinned,
                   const glm::mat4& lightViewProjection, std::vector<bool>& kept, DrawTally& tally) {
    const ShadowScenery::Plan plan = shadows.PlanCasters(lightViewProjection, scene.ShadowCasters(), kept);
    if (plan == ShadowScenery::Plan::Redraw) {
        shadows.BeginScenery(lightViewProjection);
        scene.DrawShadowCasters(shadows, kept, true, tally);
    }
    shadows.Begin(lightViewProjection, plan != ShadowScenery::Plan::DrawAll);
    scene.DrawShadowCasters(shadows, kept, false, tally);
    skinned.DrawShadowCasters(lightViewProjection, tally);
}
}  // namespace

GlRenderer::GlRenderer(Engine& engine, ShaderDialect dialect, const std::filesystem::path& programFolder)
    : engine_(engine), gpu_(std::make_unique<Gpu>(dialect, programFolder)) {
    canvases_.reserve(8);
#ifdef GL_TEXTURE_CUBE_MAP_SEAMLESS
    // ES 3.0 filters across cube faces always; desktop GL only when asked.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
#endif
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::ReleaseContext() {
    gpu_.reset();
}

void GlRenderer::Render() {
    stats_ = {};
    if (!gpu_) {
        return;
    }
    const glm::vec2 screen = engine_.Get<Screen>().Size();
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    const std::filesystem::path& content = engine_.Get<AssetRegistry>().ContentFolder();
    const RenderWorld& world = engine_.Get<RenderWorld>();
    const RenderSettings& settings = engine_.Get<RenderSettings>();
    const Camera* camera = Camera::Drawing().Get();
    DrawTally tally;
    Gpu::World* passes = camera != nullptr ? &gpu_->Passes() : nullptr;

    SceneView view;
    if (passes != nullptr) {
        view = ViewOf(*camera, Sun(world), settings, screen);
        view.shadowMap = passes->shadows.DepthTexture();
        if (view.shadowStrength > 0.0f) {
            view.lightViewProjection = GlShadowPass::LightViewProjection(
                view.lightDirection, view.cameraPosition, view.cameraForward);
            view.shadowMatrix = GlShadowPass::TextureMatrix(view.lightViewProjection);
        }
        passes->scene.Collect(view, world, gpu_->meshes, gpu_->textures, content);
        passes->skinned.Collect(view, world);
        if (view.shadowStrength > 0.0f) {
            DrawShadowMap(passes->shadows, passes->scene, passes->skinned, view.lightViewProjection,
                          passes->keptCasters, tally);
            passes->shadows.End(width, height);
        } else {
            passes->shadows.Skip();
        }
    }

    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    const Material* sky = nullptr;
    if (camera != nullptr && settings.Skybox()) {
        sky = &engine_.Get<MaterialLibrary>().Read(settings.Skybox());
    }
    // A sky without a texture is one colour everywhere it shows: clearing to it draws it for nothing.
    const bool flatSky = sky != nullptr && sky->GetTexture().empty();
    const Color clear = camera == nullptr ? Color{0.0f, 0.0f, 0.0f, 1.0f}
                        : flatSky         ? sky->GetColor()
                                          : settings.FogColor();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (passes != nullptr) {
        // The sky after the opaque meshes, where they left the far plane: only the pixels it shows are
        // shaded.
        passes->scene.DrawOpaque(view, tally);
        passes->skinned.Draw(view, tally);
        if (sky != nullptr && !flatSky) {
            passes->scene.DrawSky(view, *sky, gpu_->textures.FindSky(sky->GetTexture(), content), tally);
        }
        passes->scene.DrawTranslucent(view, tally);
        stats_.particles = passes->particles.Draw(view, world, tally);
    }
    stats_.sceneDrawCalls = tally.calls;

    const std::vector<Canvas*>& topFirst = engine_.Get<EventSystem>().CanvasesTopFirst();
    canvases_.assign(topFirst.rbegin(), topFirst.rend());
    stats_.uiDraws = gpu_->ui.Draw(canvases_, screen, gpu_->textures, content, tally);
    stats_.drawCalls = tally.calls;
    stats_.triangles = tally.triangles;
}

}  // namespace vantage
