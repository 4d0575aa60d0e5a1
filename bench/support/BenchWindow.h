// A desktop window for drawing benchmarks: 1280x720 under Mesa's software renderer, no vsync or sound.
#pragma once

#include <memory>

#include <benchmark/benchmark.h>

#include "platform/app/DesktopRunner.h"

namespace vantage::bench {

inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

// Null, with the benchmark skipped and the reason given, when no window can be opened (no X server).
std::unique_ptr<DesktopRunner> OpenBenchWindow(Engine& engine, benchmark::State& state);

}  // namespace vantage::bench
