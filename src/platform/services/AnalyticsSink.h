// Where the game's analytics reports go: a file, memory for tests, or a publisher's service.
#pragma once

#include <string_view>

namespace vantage {

enum class AnalyticsEvent { LevelStarted, LevelCompleted, LevelFailed };

// "level_started", "level_completed", "level_failed": the names written to files.
std::string_view AnalyticsEventName(AnalyticsEvent event);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // The game initialises analytics once, at start-up.
    virtual void Start() = 0;
    // Whether the service is up; ready callbacks wait for it.
    virtual bool IsReady() const = 0;
    // One report; `level` is one-based.
    virtual void Write(AnalyticsEvent event, int level) = 0;
};

}  // namespace vantage
