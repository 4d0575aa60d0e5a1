/*
 * Appends each analytics report to its file as one line of JSON, opening and closing the file
 * every time so that no descriptor is held between reports. A failed open or write ends in a
 * warning, and the report is not tried again.
 */
#include "platform/services/FileAnalyticsSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace vantage {

namespace {
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}
}  // namespace

FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path folder) : folder_(std::move(folder)) {}

void FileAnalyticsSink::Write(AnalyticsEvent event, int level) {
    const nlohmann::json record = {
        {"event", AnalyticsEventName(event)}, {"level", level}, {"time", UtcNow()}};
    const std::string line = record.dump() + "\n";
    // A failure here needs no message of its own: if the folder is still missing, the open below
    // fails and logs the reason.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const std::string path = FilePath().string();
    // One write to a file opened for appending: a line is never interleaved or half-replaced.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("analytics: cannot open " + path + ": " + std::strerror(errno));
        return;
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    // errno has a meaning only when write returns -1; a short count does not set it, hence the
    // fixed text.
    if (written != static_cast<ssize_t>(line.size())) {
        Log::Warning("analytics: cannot write " + path + ": " +
                     (written < 0 ? std::strerror(errno) : "short write"));
    }
    ::close(fd);
}

}  // namespace vantage
