// The game's own analytics record: one JSON line per report appended to analytics.jsonl.
#pragma once

#include <filesystem>

#include "platform/services/AnalyticsSink.h"

namespace vantage {

// Lines look like {"event":"level_started","level":3,"time":"2024-05-01T12:00:00Z"}. Ready as soon as
// it is made; a line that cannot be written is named in the log and the game goes on.
class FileAnalyticsSink : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // `folder` is the user data folder; it is made when a line is written and it is missing.
    explicit FileAnalyticsSink(std::filesystem::path folder);

    // Nothing to start: the file is opened for each line.
    void Start() override {}
    bool IsReady() const override { return true; }
    void Write(AnalyticsEvent event, int level) override;

    std::filesystem::path FilePath() const { return folder_ / kFileName; }

private:
    std::filesystem::path folder_;
};

}  // namespace vantage
