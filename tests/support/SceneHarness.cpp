/*
 * Runs a windowless engine for tests frame by frame and keeps the lines it logs. The capturing
 * sink goes in before the engine member is constructed, so start-up lines are caught too, and the
 * old sink returns before the engine is destroyed.
 */
#include "support/SceneHarness.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/services/WallClock.h"

namespace vantage::test {

SceneHarness::SceneHarness()
    : previousSink_(Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {
    engine_.GetRandom().Seed(1234);
    WallClock::Set(kStartTime);
}

SceneHarness::~SceneHarness() {
    Log::SetSink(std::move(previousSink_));
}

Scene& SceneHarness::ActiveScene() {
    return engine_.Scenes().ActiveScene();
}

ScriptedInputSource& SceneHarness::ScriptedInput() {
    if (input_ == nullptr) {
        auto source = std::make_unique<ScriptedInputSource>();
        input_ = source.get();
        engine_.Get<InputSystem>().SetSource(std::move(source));
    }
    return *input_;
}

void SceneHarness::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        engine_.Frame(frameTime);
    }
}

void SceneHarness::StepSeconds(float seconds, float frameTime) {
    // The small slack absorbs float error before rounding up: 0.25 s at 1/60 gives 15 frames even
    // if the quotient lands just above 15, while 0.26 s gives 16.
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)), frameTime);
}

int SceneHarness::CountLog(const std::string& fragment) const {
    int count = 0;
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

}  // namespace vantage::test
