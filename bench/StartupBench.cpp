// From nothing to the first menu frame in a window, beside the floor it is compared with: a bare GLFW
// program that opens the same window and clears it once. Both are measured in one run, each iteration a
// fresh start (GLFW set up and torn down); the clock stops when the frame is on screen, before teardown.
// Needs an X server; run it under
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" build/bench/bench/StartupBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/render/gl/GlApi.h"
#include "support/BenchWindow.h"

using namespace vantage;

namespace {

// The same window as the game's: GL 3.3 core, 1280x720, no multisampling, no vsync.
void BM_BareWindowClear(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (glfwInit() == GLFW_FALSE) {
            const char* reason = nullptr;
            glfwGetError(&reason);
            state.SkipWithError(
                (std::string("no window (run under xvfb-run): ") + (reason ? reason : "")).c_str());
            return;
        }
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
        glfwWindowHint(GLFW_SAMPLES, 0);
        GLFWwindow* window =
            glfwCreateWindow(bench::kWindowWidth, bench::kWindowHeight, "bare", nullptr, nullptr);
        if (window == nullptr) {
            glfwTerminate();
            state.SkipWithError("no GL 3.3 window");
            return;
        }
        glfwMakeContextCurrent(window);
        glfwSwapInterval(0);
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glfwSwapBuffers(window);
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        glfwDestroyWindow(window);
        glfwTerminate();
    }
}
BENCHMARK(BM_BareWindowClear)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Window, GL context, the game scene read, checked and built, and its first menu frame drawn and shown.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    double window = 0.0;
    double load = 0.0;
    double frame = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Engine engine;
        std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
        if (!runner) {
            return;
        }
        const auto opened = Clock::now();
        engine.Get<AssetRegistry>().SetContentFolder(content);
        engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
        engine.Scenes().LoadSceneNow(0);
        const auto loaded = Clock::now();
        runner->RunFrames(1);
        glFinish();
        const auto shown = Clock::now();
        window += since(start, opened);
        load += since(opened, loaded);
        frame += since(loaded, shown);
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
    // Where the time goes: the window and context, the scene file, and the first frame (shaders, textures).
    const auto runs = static_cast<double>(state.iterations());
    state.counters["window_ms"] = window / runs;
    state.counters["load_ms"] = load / runs;
    state.counters["first_frame_ms"] = frame / runs;
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
