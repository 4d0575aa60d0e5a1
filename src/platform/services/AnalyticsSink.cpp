/*
 * Maps each analytics event to its fixed text, falling back to "unknown" for a value outside the
 * enumeration.
 */
#include "platform/services/AnalyticsSink.h"

namespace vantage {

std::string_view AnalyticsEventName(AnalyticsEvent event) {
    switch (event) {
        case AnalyticsEvent::LevelStarted:
            return "level_started";
        case AnalyticsEvent::LevelCompleted:
            return "level_completed";
        case AnalyticsEvent::LevelFailed:
            return "level_failed";
    }
    return "unknown";
}

}  // namespace vantage
