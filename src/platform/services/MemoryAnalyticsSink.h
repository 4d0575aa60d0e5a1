// Analytics kept in memory: what tests read, and where reports go until the app names a data folder.
#pragma once

#include <vector>

#include "platform/services/AnalyticsSink.h"

namespace vantage {

class MemoryAnalyticsSink : public AnalyticsSink {
public:
    struct Report {
        AnalyticsEvent event;
        int level;
        friend bool operator==(const Report&, const Report&) = default;
    };

    void Start() override { ++starts_; }
    bool IsReady() const override { return ready_; }
    void Write(AnalyticsEvent event, int level) override { reports_.push_back({event, level}); }

    // A test holds the service back to see what waits for it.
    void SetReady(bool ready) { ready_ = ready; }
    const std::vector<Report>& Reports() const { return reports_; }
    int Starts() const { return starts_; }

private:
    std::vector<Report> reports_;
    int starts_ = 0;
    bool ready_ = true;
};

}  // namespace vantage
