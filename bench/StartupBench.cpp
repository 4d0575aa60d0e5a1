// The start of the game in a window, from the process's start: to the splash's first frame and to the first
// menu frame, beside the floor they are compared with, a bare GLFW program that opens the same window and
// clears it once. Every sample is a fresh process (this program run again with --start-child), so each pays
// what a player's start pays: the dynamic loader, the GL driver's loading, the window and context. The clock
// starts before the process is spawned and stops when the child's frame is on screen (after glFinish); the
// child reports its steps' times on a pipe. The game's starts keep their linked shader programs in a folder
// of this run, as the game keeps them in the player's data folder: the first start compiles them, the
// later ones (the median's) read them back, as every start of a player's after the first; so does Mesa's own
// shader cache in the user's cache folder, which the machine's earlier runs have filled. The menu-first
// start empties both, as a player's very first start finds them. Needs an X server; run it under
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" taskset -c 2 build/bench/bench/StartupBench
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/GameContent.h"
#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneFile.h"
#include "platform/render/gl/GlApi.h"
#include "support/BenchWindow.h"

extern char** environ;

using namespace vantage;

namespace {

using StartClock = std::chrono::steady_clock;

constexpr std::string_view kChildFlag = "--start-child=";
// The child writes "<step> <nanoseconds on the steady clock>" lines to this descriptor.
constexpr int kStepsDescriptor = 3;
// The folder of the run's kept programs, passed to the children in the environment.
constexpr const char* kProgramsVariable = "VANTAGE_STARTUP_BENCH_PROGRAMS";

void MarkStartStep(const char* step) {
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(StartClock::now().time_since_epoch()).count();
    dprintf(kStepsDescriptor, "%s %lld\n", step, static_cast<long long>(now));
}

// The floor: the same window as the game's (GL 3.3 core, 1280x720, no multisampling, no vsync), cleared once;
// its context made as GLFW makes it by default (GLX on X11), or through EGL as the game makes it.
int RunBareWindowChild(bool egl) {
    MarkStartStep("main");
    if (glfwInit() == GLFW_FALSE) {
        return 1;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_SAMPLES, 0);
    if (egl) {
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    }
    GLFWwindow* window =
        glfwCreateWindow(bench::kWindowWidth, bench::kWindowHeight, "bare", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    MarkStartStep("window");
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfwSwapBuffers(window);
    glFinish();
    MarkStartStep("shown");
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}

// The game's start as the application makes it: the window, the splash (build index 0) loaded, its first
// frame; or, for the menu, the game scene loaded at once in the splash's place and its first frame.
int RunGameChild(bool splash) {
    MarkStartStep("main");
    Engine engine;
    DesktopOptions options;
    options.width = bench::kWindowWidth;
    options.height = bench::kWindowHeight;
    options.vsync = false;
    options.samples = 0;
    options.pauseWhenUnfocused = false;
    if (const char* programs = std::getenv(kProgramsVariable)) {
        options.programFolder = programs;
    }
    std::unique_ptr<DesktopRunner> runner;
    try {
        runner = std::make_unique<DesktopRunner>(engine, options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    MarkStartStep("window");
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    UseStartUpScenes(engine, content, {});
    if (!splash) {
        engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
    }
    if (!engine.Scenes().LoadSceneNow(0).empty()) {
        return 1;
    }
    MarkStartStep("load");
    runner->RunFrames(1);
    glFinish();
    MarkStartStep("shown");
    engine.Pause();
    return 0;
}

// A player's very first start: the driver's own shader cache (Mesa keeps the machine code of each pipeline
// it builds, in the user's cache folder, unless told otherwise) and the game's program folder both empty.
int RunFirstEverMenuChild() {
    const std::filesystem::path fresh =
        std::string(std::getenv(kProgramsVariable)) + "-first-" + std::to_string(getpid());
    std::error_code ignored;
    std::filesystem::remove_all(fresh, ignored);
    std::filesystem::create_directories(fresh / "driver", ignored);
    setenv("MESA_SHADER_CACHE_DIR", (fresh / "driver").c_str(), 1);
    setenv(kProgramsVariable, (fresh / "programs").c_str(), 1);
    const int status = RunGameChild(false);
    std::filesystem::remove_all(fresh, ignored);
    return status;
}

int RunStartChild(std::string_view mode) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (mode == "bare" || mode == "bare-egl") {
        return RunBareWindowChild(mode == "bare-egl");
    }
    if (mode == "splash" || mode == "menu") {
        return RunGameChild(mode == "splash");
    }
    if (mode == "menu-first") {
        return RunFirstEverMenuChild();
    }
    std::fprintf(stderr, "StartupBench: unknown child %.*s\n", static_cast<int>(mode.size()), mode.data());
    return 2;
}

std::string selfPath;

// One start in a fresh process: the milliseconds from before the spawn to each step the child marked; empty
// when the child failed.
std::map<std::string, double> TimeOneStart(const std::string& mode) {
    int steps[2];
    if (pipe(steps) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may be the descriptor number the write end is moved to.
    posix_spawn_file_actions_addclose(&actions, steps[0]);
    posix_spawn_file_actions_adddup2(&actions, steps[1], kStepsDescriptor);
    const std::string flag = std::string(kChildFlag) + mode;
    std::vector<char*> argv{selfPath.data(), const_cast<char*>(flag.c_str()), nullptr};
    const auto start = StartClock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, selfPath.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(steps[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; spawned == 0 && (n = read(steps[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(steps[0]);
    int status = 1;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return {};
    }
    const long long from =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    std::map<std::string, double> at;
    char step[32];
    long long ns = 0;
    for (const char* line = text.c_str(); std::sscanf(line, "%31s %lld", step, &ns) == 2;) {
        at[step] = static_cast<double>(ns - from) / 1e6;
        line = std::strchr(line, '\n');
        if (line == nullptr) {
            break;
        }
        ++line;
    }
    return at.count("shown") != 0 ? at : std::map<std::string, double>{};
}

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Each iteration the five starts in turn, so that the machine's load falls alike on both sides of each
// ratio: the bare window through GLX (GLFW's default) and through EGL, the splash's first frame, the first
// menu frame, and the first menu frame of a player's very first start (menu-first: no shader cache of the
// driver's or ours). The counters are medians over the iterations: each start's steps (from the spawn to
// the window made, the scene loaded, the frame shown) and the ratios of each iteration, beside the bare
// window through GLX. The time column is the splash's.
void BM_StartsSideBySide(benchmark::State& state) {
    const char* const modes[] = {"bare", "bare-egl", "splash", "menu", "menu-first"};
    std::map<std::string, std::vector<double>> figures;
    for (auto _ : state) {
        std::map<std::string, double> shown;
        for (const char* mode : modes) {
            const std::map<std::string, double> at = TimeOneStart(mode);
            if (at.empty()) {
                state.SkipWithError("a start failed (run under xvfb-run -s \"... -noreset\")");
                return;
            }
            for (const auto& [step, ms] : at) {
                if (step != "main") {
                    figures[std::string(mode) + "_" + step + "_ms"].push_back(ms);
                }
            }
            shown[mode] = at.at("shown");
        }
        figures["splash_ratio"].push_back(shown["splash"] / shown["bare"]);
        figures["menu_ratio"].push_back(shown["menu"] / shown["bare"]);
        figures["menu-first_ratio"].push_back(shown["menu-first"] / shown["bare"]);
        state.SetIterationTime(shown["splash"] / 1e3);
    }
    for (const auto& [figure, values] : figures) {
        state.counters[figure] = MedianOf(values);
    }
}
BENCHMARK(BM_StartsSideBySide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]).starts_with(kChildFlag)) {
        return RunStartChild(std::string_view(argv[1]).substr(kChildFlag.size()));
    }
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    const std::filesystem::path programs =
        std::filesystem::temp_directory_path() / ("vantage-startup-programs-" + std::to_string(getpid()));
    setenv(kProgramsVariable, programs.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(programs, ignored);
    return 0;
}
