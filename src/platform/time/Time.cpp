/*
 * BeginFrame advances game time, real time and the frame count together, once per frame. The
 * static Time functions read or set the clock of the current engine.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vantage {

void Clock::BeginFrame(float realDeltaSeconds) {
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    unscaledDeltaTime_ = realDeltaSeconds;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds about 0.167 s of game time,
    // while real time gains the full 2 s.
    deltaTime_ = std::min(realDeltaSeconds, kMaxFrameTime) * timeScale_;
    gameTime_ += deltaTime_;
    realTime_ += realDeltaSeconds;
    ++frameCount_;
}

float Time::DeltaTime() {
    return Engine::Current().GetClock().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().GetClock().UnscaledDeltaTime();
}
float Time::TimeScale() {
    return Engine::Current().GetClock().TimeScale();
}
void Time::SetTimeScale(float scale) {
    Engine::Current().GetClock().SetTimeScale(scale);
}
double Time::GameTime() {
    return Engine::Current().GetClock().GameTime();
}
double Time::RealTime() {
    return Engine::Current().GetClock().RealTime();
}
std::uint64_t Time::FrameCount() {
    return Engine::Current().GetClock().FrameCount();
}

}  // namespace vantage
