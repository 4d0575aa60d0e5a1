// Vibration in the browser: each preset is a pattern for the page's vibration API, where the phone has one.
#pragma once

#include "platform/services/HapticsSink.h"

namespace vantage {

class WebHapticsSink : public HapticsSink {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace vantage
