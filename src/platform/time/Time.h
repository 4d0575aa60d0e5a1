// Game time and real time: frame times, the time scale and the fixed physics step.
#pragma once

#include <cstdint>

namespace vantage {

// The engine's clock; one per engine.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    // Waits are measured in float seconds against double clocks: every comparison of a wait with the clock
    // allows this much, so that a wait, tween or clip of exactly n frames ends on the nth frame.
    static constexpr double kWaitTolerance = 1e-5;
    // A frame longer than this (a stall, a debugger) counts as this long in game time.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    void BeginFrame(float realDeltaSeconds);
    void BeginFixedStep() {
        inFixedStep_ = true;
        fixedTime_ += kFixedStep;
    }
    void EndFixedStep() { inFixedStep_ = false; }

    float DeltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    double FixedTime() const { return fixedTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

// The current engine's clock, as game code reads it.
class Time {
public:
    // Scaled frame time; the fixed step inside FixedUpdate.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double GameTime();
    static double RealTime();
    static float FixedDeltaTime() { return Clock::kFixedStep; }
    static std::uint64_t FrameCount();
};

}  // namespace vantage
