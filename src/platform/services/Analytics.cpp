/*
 * Passes level reports straight to the current sink, and holds ready callbacks until a frame
 * begins with the service started and the sink ready. The static calls look the service up through
 * the current engine.
 */
#include "platform/services/Analytics.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/MemoryAnalyticsSink.h"

namespace vantage {

Analytics::Analytics(Engine&) : sink_(std::make_unique<MemoryAnalyticsSink>()) {}

void Analytics::LevelStarted(int level) {
    Current().Report(AnalyticsEvent::LevelStarted, level);
}
void Analytics::LevelCompleted(int level) {
    Current().Report(AnalyticsEvent::LevelCompleted, level);
}
void Analytics::LevelFailed(int level) {
    Current().Report(AnalyticsEvent::LevelFailed, level);
}

void Analytics::BeginFrame() {
    if (!started_ || ready_.Empty() || !sink_->IsReady()) {
        return;
    }
    // Taken out first: a callback that initialises again waits for the next frame.
    CallbackList due = std::move(ready_);
    // A moved-from list is not sure to be empty, so it is replaced before any callback can add to
    // it.
    ready_ = CallbackList();
    due.Raise();
}

Analytics& Analytics::Current() {
    return Engine::Current().Get<Analytics>();
}

void Analytics::Start() {
    if (!started_) {
        // InstallSink reads this flag too, to start a sink that arrives late.
        started_ = true;
        sink_->Start();
    }
}

void Analytics::Report(AnalyticsEvent event, int level) {
    if (level < 1) {
        Log::Warning("analytics: " + std::string(AnalyticsEventName(event)) + " " + std::to_string(level) +
                     " refused: level numbers are one-based");
        return;
    }
    sink_->Write(event, level);
}

}  // namespace vantage
