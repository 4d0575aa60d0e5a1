/*
 * Maps each haptic preset to fixed text for messages; a value outside the enum gives "unknown".
 */
#include "platform/services/HapticsSink.h"

namespace vantage {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::MediumImpact:
            return "medium impact";
        case HapticPreset::Success:
            return "success";
        case HapticPreset::Warning:
            return "warning";
    }
    return "unknown";
}

}  // namespace vantage
