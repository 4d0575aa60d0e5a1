// The program's command line: what the player or a script asks of this run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantage {

struct CommandLine {
    std::string dataDir;    // --data-dir DIR; empty: the usual user data folder
    int frames = 180;       // --frames N: how long the headless run plays
    bool headless = true;   // --headless (the only mode until the window arrives)
    bool help = false;

    // Nullopt and a message in `error` when an argument is unknown or malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

}  // namespace vantage
