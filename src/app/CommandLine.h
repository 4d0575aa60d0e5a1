// The program's command line: what the player or a script asks of this run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantage {

struct CommandLine {
    static constexpr int kArenas = 3;

    std::string dataDir;    // --data-dir DIR; empty: the usual user data folder
    int frames = 0;         // --frames N: how many frames to play (0: until the window closes; 180 headless)
    bool headless = false;  // --headless: no window, a report of what a player would see
    int mission = -1;       // --mission N: start straight into mission N
    int arena = -1;  // --arena N: start straight into arena N (practice range, rifle or prisoner zombies)
    std::string screenshot;  // --screenshot FILE: after the frames, write what the window shows as a PNG
    std::string scene;       // --scene FILE: play this scene file in place of the game's own
    std::string input;       // --input FILE: play this input script in the window, then exit
    bool help = false;
    bool bot = false;        // --bot: the test player plays --mission N headless and prints its report
    std::uint64_t seed = 1;  // --seed N: the bot's and the game's random numbers

    // Nullopt and a message in `error` when an argument is unknown or malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

}  // namespace vantage
