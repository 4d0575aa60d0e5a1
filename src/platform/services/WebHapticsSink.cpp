#include "platform/services/WebHapticsSink.h"

#include <emscripten/emscripten.h>

namespace vantage {

namespace {
// Browsers without the API (desktop ones, iOS Safari) simply stay still.
EM_JS(void, vantage_vibrate, (int first, int pause, int second), {
    if (navigator.vibrate) {
        navigator.vibrate(second > 0 ? [ first, pause, second ] : first);
    }
});
}  // namespace

void WebHapticsSink::Play(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::MediumImpact:
            vantage_vibrate(25, 0, 0);
            break;
        case HapticPreset::Success:
            vantage_vibrate(20, 60, 40);
            break;
        case HapticPreset::Warning:
            vantage_vibrate(60, 80, 60);
            break;
    }
}

}  // namespace vantage
