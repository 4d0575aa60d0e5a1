// One frame of a scene of a few hundred boxes with a HUD at 1280x720 in a desktop window: the simulation
// (everything but drawing) and the drawing measured apart. Needs an X server; run it under
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/RenderFrameBench
// to measure Mesa's software renderer (llvmpipe), as CI and machines without a GPU draw.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"
#include "support/BenchWindow.h"

using namespace vantage;

namespace {

// Builds one fixed scene and times it three ways: engine frames without a window, the renderer's
// drawing alone, and whole frames in a window. Each benchmark makes its own engine, fills it
// through BuildScene and runs ten frames before its loop, which keeps start-up work out of the
// figures. The two that draw return early when they get no window.
constexpr int kRows = 20;
constexpr int kColumns = 20;

// The registry takes ownership of the material, and the returned handle is made from the address
// of the registry's object. It must therefore not be used after the engine is gone.
Asset<Material> AddMaterial(Engine& engine, const std::string& name, const Color& color) {
    auto material = std::make_unique<Material>(name);
    material->SetColor(color);
    return Asset<Material>(&engine.Get<AssetRegistry>().Add("material", name, std::move(material)));
}

// Both anchors and the pivot get the same point, so the position is the offset between matching
// corners of parent and rect, and the size is the rect's whole size. Anchor {1, 1} with position
// {-30, -30} insets the rect by 30 from the parent's top right corner.
RectTransform& AddRect(Scene& scene, const std::string& name, Transform& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
    auto& rect = scene.CreateObject(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// 400 boxes on a field under a camera looking down at it, a sun, fog and a sky colour; a HUD of ten
// images (two of them filled bars) and six labels.
void BuildScene(Engine& engine) {
    engine.Get<AssetRegistry>().SetContentFolder(VANTAGE_CONTENT_DIR);
    Scene& scene = engine.Scenes().ActiveScene();
    RenderSettings& settings = engine.Get<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogDensity(0.01f);
    settings.SetFogColor({0.6f, 0.7f, 0.8f, 1.0f});

    GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.GetTransform().SetPosition({0.0f, 25.0f, -45.0f});
    // From a height of 25, a 30 degree pitch meets the ground about 43 units ahead, near z = -2,
    // just in front of the first row at z = 0.
    eye.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    eye.AddComponent<Camera>();
    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<Light>();

    const Asset<Mesh> box = engine.Get<AssetRegistry>().Resolve<Mesh>("mesh:box");
    const Asset<Material> materials[] = {AddMaterial(engine, "stone", {0.6f, 0.6f, 0.55f, 1.0f}),
                                         AddMaterial(engine, "crate", {0.7f, 0.5f, 0.3f, 1.0f}),
                                         AddMaterial(engine, "metal", {0.4f, 0.45f, 0.5f, 1.0f})};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            GameObject& object = scene.CreateObject("Box");
            // Boxes stand 3 apart, with x from -30 to 27 and z from 0 to 57.
            object.GetTransform().SetPosition(
                {static_cast<float>(column - kColumns / 2) * 3.0f, 0.5f, static_cast<float>(row) * 3.0f});
            // Varied angles without a random generator, so the scene is the same on every run: row
            // 2, column 3 turns by 34 + 87 = 121 degrees.
            object.GetTransform().SetEulerAngles({0.0f, static_cast<float>(row * 17 + column * 29), 0.0f});
            // The height scale cycles through 1 to 4 along rows and columns: row 2, column 3 gives
            // 5 % 4 = 1, so a height of 2.
            object.GetTransform().SetLocalScale({1.5f, 1.0f + static_cast<float>((row + column) % 4), 1.5f});
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(box);
            // The three materials are shared by all the boxes; row 2, column 3 gives 5 % 3 = 2,
            // the metal one.
            renderer.SetMaterials({materials[(row + column) % 3]});
        }
    }

    Transform& canvas = scene.CreateObject("HUD").AddComponent<Canvas>().GetTransform();
    for (int i = 0; i < 8; ++i) {
        // Icons 100 wide at steps of 110 leave gaps of 10; the eighth starts at 800 and ends at
        // 900.
        AddRect(scene, "Icon", canvas, {0, 1}, {30.0f + 110.0f * static_cast<float>(i), -30.0f}, {100, 100})
            .GetGameObject()
            .AddComponent<Image>()
            .SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    }
    for (int i = 0; i < 2; ++i) {
        Image& bar =
            AddRect(scene, "Bar", canvas, {0, 0}, {30.0f, 30.0f + 60.0f * static_cast<float>(i)}, {600, 40})
                .GetGameObject()
                .AddComponent<Image>();
        bar.SetImageType(ImageType::Filled);
        bar.SetFillAmount(0.7f);
        bar.SetColor({0.9f, 0.1f, 0.1f, 1.0f});
    }
    const char* labels[] = {"Mission 7", "Cash 12500", "Kills 3/8", "Headshot x2", "Base Alpha", "00:42"};
    for (int i = 0; i < 6; ++i) {
        Text& text = AddRect(scene, "Label", canvas, {1, 1}, {-30.0f, -30.0f - 70.0f * static_cast<float>(i)},
                             {500, 60})
                         .GetGameObject()
                         .AddComponent<Text>();
        text.SetText(labels[i]);
        text.SetFontSize(48);
        text.SetAlignment(TextAlignment::MiddleRight);
    }
}

// Everything a frame does but drawing: the same scene headless, with no renderer installed.
void BM_Simulation(benchmark::State& state) {
    Engine engine;
    // There is no window to set the size here, so it is set by hand to the one the window
    // benchmarks are named for.
    engine.Get<Screen>().Resize({bench::kWindowWidth, bench::kWindowHeight});
    BuildScene(engine);
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0f / 60.0f);
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
// The function runs anew for each repetition, with a fresh engine, and only the statistics over
// the five runs are printed.
BENCHMARK(BM_Simulation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing one frame: the renderer's work and the rasteriser's, waited for with glFinish.
void BM_Draw(benchmark::State& state) {
    Engine engine;
    // Declared after the engine, so the runner is destroyed first, while the engine it was opened
    // with still exists.
    std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
    if (!runner) {
        return;
    }
    BuildScene(engine);
    // These frames also draw, so what the renderer prepares on first use is done before the timing
    // and the allocation count begin.
    runner->RunFrames(10);
    GlRenderer& renderer = runner->Renderer();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // No engine frame runs in this loop, so the same state of the scene is drawn each time.
        renderer.Render();
        // OpenGL may return before its commands are carried out; without this wait the loop could
        // time little more than issuing them.
        glFinish();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // These describe the last frame drawn, not a sum over the loop.
    state.counters["draw calls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
}
BENCHMARK(BM_Draw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole frame in the window: events, simulation, drawing and the swap.
void BM_WindowFrame(benchmark::State& state) {
    Engine engine;
    std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
    if (!runner) {
        return;
    }
    BuildScene(engine);
    runner->RunFrames(10);
    for (auto _ : state) {
        // No glFinish here, so this time need not equal the sum of the simulation and drawing
        // figures.
        runner->RunFrames(1);
    }
}
// Five runs of 300 make 1,500 timed frames, with the ten warm-up frames of each run left out.
BENCHMARK(BM_WindowFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
