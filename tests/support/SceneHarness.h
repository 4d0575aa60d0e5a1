// A headless engine for tests: fixed frame steps, captured log lines, a fixed seed, a wall clock held still.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ScriptedInputSource.h"

namespace vantage::test {

class SceneHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The wall clock's time when a test starts: 2026-06-01 12:00:00 UTC.
    static constexpr std::int64_t kStartTime = 1780315200;

    SceneHarness();
    ~SceneHarness();

    Engine& GetEngine() { return engine_; }
    Scene& ActiveScene();

    void Step(int frames = 1, float frameTime = kFrame);
    // Steps until `seconds` of real time have passed.
    void StepSeconds(float seconds, float frameTime = kFrame);

    // The scripted input the engine reads, installed on first use.
    ScriptedInputSource& ScriptedInput();

    const std::vector<std::string>& LogLines() const { return lines_; }
    int CountLog(const std::string& fragment) const;
    void ClearLog() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previousSink_;
    Engine engine_;
    ScriptedInputSource* input_ = nullptr;
};

}  // namespace vantage::test
