#include "platform/services/WebUrlLauncher.h"

#include <emscripten/emscripten.h>

namespace vantage {

namespace {
// The opened page's handle on this one is cut (a window opened with "noopener" would report nothing, so a
// blocked pop-up could not be told apart). A blocked pop-up is a false.
EM_JS(int, vantage_open_address, (const char* address), {
    var opened = window.open(UTF8ToString(address), "_blank");
    if (!opened) {
        return 0;
    }
    opened.opener = null;
    return 1;
});
}  // namespace

bool WebUrlLauncher::Launch(const std::string& address) {
    return vantage_open_address(address.c_str()) != 0;
}

}  // namespace vantage
