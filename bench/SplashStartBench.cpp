// The start of the game behind the splash, headless: the splash's own load, the background load of the game
// scene behind it (its longest frame, which the loading bar must not stutter in), and the start to the first
// menu frame through the splash. StartupBench times the start in a window, from the process's start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"

using namespace vantage;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The scenes as the application opens them: the splash, which loads the game scene behind it.
void UseStartUpScenes(Engine& engine) {
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "splash.json"),
                                  SceneFile::Builder(content / "scenes" / "game.json")});
}

// The splash scene's own load, headless: its file read, checked (its sounds synthesized) and built.
void BM_SplashSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        UseStartUpScenes(engine);
        engine.Scenes().LoadSceneNow(0);
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SplashSceneLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The game scene's first load behind the splash, headless: every frame of it timed on the wall clock. The
// longest building frame is the figure that matters; the swap (the splash destroyed, the game scene woken)
// and the game scene's first frame (every Start) are reported apart.
void BM_BackgroundLoadOfTheGameScene(benchmark::State& state) {
    double longest = 0.0;
    std::vector<double> longestOfEach;
    double swap = 0.0;
    double firstGameFrame = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        Engine engine;
        UseStartUpScenes(engine);
        engine.Scenes().LoadSceneNow(0);
        engine.Frame(1.0f / 60.0f);
        auto load = engine.Scenes().LoadSceneAsync(1);
        int count = 0;
        double slowest = 0.0;
        while (load->Progress() < 1.0f && !load->Failed()) {
            const auto start = Clock::now();
            engine.Frame(1.0f / 60.0f);
            slowest = std::max(slowest, Milliseconds(Clock::now() - start));
            ++count;
        }
        auto start = Clock::now();
        engine.Frame(1.0f / 60.0f);  // the frame that draws the full bar, then swaps
        const double swapped = Milliseconds(Clock::now() - start);
        start = Clock::now();
        engine.Frame(1.0f / 60.0f);
        const double first = Milliseconds(Clock::now() - start);
        if (!load->IsDone()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        longest = std::max(longest, slowest);
        longestOfEach.push_back(slowest);
        swap = std::max(swap, swapped);
        firstGameFrame = std::max(firstGameFrame, first);
        frames = count;
    }
    // The longest frame of any load, and of the middle load: a shared machine adds the odd slow frame.
    std::sort(longestOfEach.begin(), longestOfEach.end());
    state.counters["longest_slice_ms"] = longest;
    state.counters["median_longest_slice_ms"] =
        longestOfEach.empty() ? 0.0 : longestOfEach[longestOfEach.size() / 2];
    state.counters["swap_ms"] = swap;
    state.counters["first_game_frame_ms"] = firstGameFrame;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BackgroundLoadOfTheGameScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// From nothing to the first menu frame through the splash, headless, frames of 1/60 s of game time run as
// fast as they go: the menu comes after the 3-second intro and the load; the counter is the game time.
void BM_StartToFirstMenuFrameThroughTheSplash(benchmark::State& state) {
    double menuAt = 0.0;
    for (auto _ : state) {
        Engine engine;
        UseStartUpScenes(engine);
        engine.Scenes().LoadSceneNow(0);
        int frame = 0;
        for (; frame < 60 * 30; ++frame) {
            engine.Frame(1.0f / 60.0f);
            GameObject* menu = engine.Scenes().ActiveScene().Find("Canvas/MM_Panel");
            if (menu != nullptr && menu->ActiveInHierarchy()) {
                break;
            }
        }
        menuAt = (frame + 1) / 60.0;
    }
    state.counters["menu_at_game_s"] = menuAt;
}
BENCHMARK(BM_StartToFirstMenuFrameThroughTheSplash)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
