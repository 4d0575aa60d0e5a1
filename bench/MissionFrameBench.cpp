// Mission 0 of the game scene at 1280x720: one frame's simulation and its drawing measured apart, and the
// drawing of an empty frame in the same window, the floor the drawing is compared with. Needs an X server;
// run it under
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" build/bench/bench/MissionFrameBench
// to measure Mesa's software renderer (llvmpipe).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "support/BenchWindow.h"

using namespace vantage;

namespace {

void LoadGame(Engine& engine, int mission) {
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
    if (mission >= 0) {
        StoredSettings::SetInt("CurrentMission", mission);
        StoredSettings::SetInt("PlayingMission", 1);
    }
    engine.Scenes().LoadSceneNow(0);
}

// Everything a frame of mission 0 does but drawing, after its set-up.
void BM_MissionSimulation(benchmark::State& state) {
    Engine engine;
    engine.Get<Screen>().Resize({bench::kWindowWidth, bench::kWindowHeight});
    LoadGame(engine, 0);
    for (int i = 0; i < 180; ++i) {
        engine.Frame(1.0f / 60.0f);
    }
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_MissionSimulation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing one frame of mission 0, waited for with glFinish.
void BM_MissionDraw(benchmark::State& state) {
    Engine engine;
    std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
    if (!runner) {
        return;
    }
    LoadGame(engine, 0);
    runner->RunFrames(180);
    GlRenderer& renderer = runner->Renderer();
    for (auto _ : state) {
        renderer.Render();
        glFinish();
    }
}
BENCHMARK(BM_MissionDraw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor the drawing is compared with: an empty frame (the clear alone) in the same window.
void BM_EmptyFrameDraw(benchmark::State& state) {
    Engine engine;
    std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
    if (!runner) {
        return;
    }
    runner->RunFrames(10);
    GlRenderer& renderer = runner->Renderer();
    for (auto _ : state) {
        renderer.Render();
        glFinish();
    }
}
BENCHMARK(BM_EmptyFrameDraw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
