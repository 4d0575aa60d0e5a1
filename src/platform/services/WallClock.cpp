/*
 * The static calls work on the current engine's WallClock, where a held time, while there is one,
 * stands in for the machine's clock.
 */
#include "platform/services/WallClock.h"

#include <chrono>

#include "platform/core/Engine.h"

namespace vantage {

namespace {
std::int64_t MachineNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

WallClock& WallClock::Current() {
    return Engine::Current().Get<WallClock>();
}

std::int64_t WallClock::Now() {
    const WallClock& clock = Current();
    // Zero is a valid held time: only an empty optional reads the machine.
    return clock.held_ ? *clock.held_ : MachineNow();
}

void WallClock::Set(std::int64_t seconds) {
    Current().held_ = seconds;
}

void WallClock::Advance(std::int64_t seconds) {
    Set(Now() + seconds);
}

void WallClock::UseMachineClock() {
    Current().held_.reset();
}

}  // namespace vantage
