// The game's analytics service: initialised once at start-up, then told of level starts, completions and
// failures.
#pragma once

#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/time/CallbackList.h"

namespace vantage {

class Engine;

// Reports reach the sink whether or not Initialize has run. The keys of a publisher's service are
// deployment settings given to its sink; none are built in.
class Analytics : public Subsystem {
public:
    // Reports are kept in memory until the app installs the file sink with the user data folder.
    explicit Analytics(Engine& engine);

    template <class S>
    S& InstallSink(std::unique_ptr<S> sink) {
        S& installed = *sink;
        sink_ = std::move(sink);
        if (started_) {
            sink_->Start();
        }
        return installed;
    }

    // Registers `onReady` and starts the service (once, however often this is called). The callback runs
    // once, on the main thread at the start of the first frame after this call in which the service is
    // ready, and never inside this call, even when the service is ready at once. It is dropped if its
    // component is destroyed first.
    template <class T>
    static void Initialize(T& owner, void (T::*onReady)()) {
        Analytics& analytics = Current();
        analytics.ready_.Add(owner, onReady);
        analytics.Start();
    }

    // One-based level numbers; a number below 1 is refused with a log line.
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);

    void BeginFrame() override;

private:
    static Analytics& Current();
    void Start();
    void Report(AnalyticsEvent event, int level);

    std::unique_ptr<AnalyticsSink> sink_;
    CallbackList ready_;
    bool started_ = false;
};

}  // namespace vantage
