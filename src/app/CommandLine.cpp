#include "app/CommandLine.h"

#include <charconv>

namespace vantage {

const char* CommandLine::Usage() {
    return "usage: vantage [--headless] [--frames N] [--data-dir DIR]\n"
           "  --headless     run without a window and print what a player would see\n"
           "  --frames N     frames to play in a headless run (1 to 1000000, default 180 = 3 s)\n"
           "  --data-dir DIR where progress is kept (default: $VANTAGE_DATA_DIR, $XDG_DATA_HOME/vantage,\n"
           "                 ~/.local/share/vantage)\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--data-dir") {
            const std::string* dir = value();
            if (dir == nullptr) {
                return std::nullopt;
            }
            if (dir->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            line.dataDir = *dir;
        } else if (argument == "--frames") {
            const std::string* count = value();
            if (count == nullptr) {
                return std::nullopt;
            }
            int frames = 0;
            const auto [end, problem] = std::from_chars(count->data(), count->data() + count->size(), frames);
            if (problem != std::errc() || end != count->data() + count->size() || frames < 1 || frames > 1000000) {
                error = "--frames takes a whole number from 1 to 1000000, not \"" + *count + "\"";
                return std::nullopt;
            }
            line.frames = frames;
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace vantage
