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
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlSkinnedPass.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/RenderMath.h"
#include "platform/services/Screen.h"
#include "platform/ui/EventSystem.h"

namespace vantage {

struct GlRenderer::Gpu {
    explicit Gpu(ShaderDialect dialect) : scene(dialect), skinned(dialect), particles(dialect), ui(dialect) {}

    GlTextureCache textures;
    GlMeshCache meshes;
    GlScenePass scene;
    GlSkinnedPass skinned;
    GlParticlePass particles;
    GlUiPass ui;
};

namespace {
glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

SceneView ViewOf(const Camera& camera, const RenderWorld& world, const RenderSettings& settings) {
    SceneView view;
    view.viewProjection = RenderMath::ViewProjection(camera);
    view.skyViewProjection = RenderMath::SkyViewProjection(camera);
    const Transform& eye = camera.GetTransform();
    view.cameraPosition = eye.Position();
    view.cameraRight = eye.Right();
    view.cameraUp = eye.Up();
    for (const Ref<Light>& entry : world.Lights()) {
        if (const Light* light = entry.Get(); light != nullptr && light->IsActiveAndEnabled()) {
            view.lightDirection = light->Direction();
            view.lightColor = Rgb(light->GetColor()) * std::max(light->Intensity(), 0.0f);
            break;
        }
    }
    view.ambient = Rgb(settings.AmbientLight());
    view.fogColor = settings.FogColor();
    view.fogDensity = settings.Fog() ? std::max(settings.FogDensity(), 0.0f) : 0.0f;
    return view;
}
}  // namespace

GlRenderer::GlRenderer(Engine& engine, ShaderDialect dialect)
    : engine_(engine), gpu_(std::make_unique<Gpu>(dialect)) {
    canvases_.reserve(8);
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
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDepthMask(GL_TRUE);
    const std::filesystem::path& content = engine_.Get<AssetRegistry>().ContentFolder();
    const RenderWorld& world = engine_.Get<RenderWorld>();
    const RenderSettings& settings = engine_.Get<RenderSettings>();

    const Camera* camera = Camera::Drawing().Get();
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

    if (camera != nullptr) {
        const SceneView view = ViewOf(*camera, world, settings);
        // The sky after the opaque meshes, where they left the far plane: only the pixels it shows are
        // shaded.
        stats_.meshDraws = gpu_->scene.DrawOpaque(view, world, gpu_->meshes, gpu_->textures, content);
        stats_.meshDraws += gpu_->skinned.Draw(view, world);
        if (sky != nullptr && !flatSky) {
            gpu_->scene.DrawSky(view, *sky, gpu_->textures.Find(sky->GetTexture(), content));
        }
        stats_.meshDraws += gpu_->scene.DrawTranslucent();
        stats_.particles = gpu_->particles.Draw(view, world);
    }

    const std::vector<Canvas*>& topFirst = engine_.Get<EventSystem>().CanvasesTopFirst();
    canvases_.assign(topFirst.rbegin(), topFirst.rend());
    stats_.uiDraws = gpu_->ui.Draw(canvases_, screen, gpu_->textures, content);
}

}  // namespace vantage
