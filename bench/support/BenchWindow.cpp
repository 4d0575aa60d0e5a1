/*
 * Opens a benchmark's window with fixed options, turning a failure into a skipped benchmark.
 */
#include "support/BenchWindow.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace vantage::bench {

std::unique_ptr<DesktopRunner> OpenBenchWindow(Engine& engine, benchmark::State& state) {
    // The final 0 keeps a value already set in the environment. This has to come before the window
    // opens, because Mesa reads the variable while setting up OpenGL.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    DesktopOptions options;
    options.title = "Vantage benchmark";
    options.width = kWindowWidth;
    options.height = kWindowHeight;
    options.vsync = false;
    options.samples = 0;
    options.sound = false;
    options.pauseWhenUnfocused = false;
    try {
        return std::make_unique<DesktopRunner>(engine, options);
    } catch (const std::runtime_error& e) {
        state.SkipWithError((std::string("no window (run under xvfb-run): ") + e.what()).c_str());
        return nullptr;
    }
}

}  // namespace vantage::bench
