/*
 * Turns the program's arguments into a CommandLine in two stages: the loop reads each option and
 * checks its value alone, then the tests after it refuse options that do not go together. Those
 * tests recognise a given option by its field differing from the default (-1 for mission and
 * arena, 0 for frames, empty for a path), so the loop has to refuse any value equal to that
 * default. The first problem ends the parse with a message in `error`. An option given twice keeps
 * the later value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>

namespace vantage {

const char* CommandLine::Usage() {
    return "usage: vantage [--headless] [--mission N | --arena N] [--frames N] [--screenshot FILE]\n"
           "               [--data-dir DIR] [--scene FILE] [--input FILE]\n"
           "               [--bot --mission N | --arena N [--seed N]]\n"
           "  --headless        run without a window and print what a player would see\n"
           "  --mission N       start straight into mission N (0 to 49; stored as the current mission)\n"
           "  --arena N         start straight into arena N: 0 the practice range, 1 zombies against the\n"
           "                    rifle, 2 zombies against three prisoners\n"
           "  --frames N        play N frames, then stop (1 to 1000000; headless default 300 = 5 s)\n"
           "  --screenshot FILE after the frames, write the window's picture to FILE as a PNG and exit\n"
           "  --data-dir DIR    where progress is kept (default: $VANTAGE_DATA_DIR, $XDG_DATA_HOME/vantage,\n"
           "                    ~/.local/share/vantage)\n"
           "  --scene FILE      play this scene file in place of the game's own (for content work)\n"
           "  --input FILE      play the input script FILE in the window at 60 frames a second of game "
           "time,\n"
           "                    then exit; its lines: wait PATH, frames N, tap PATH, press X Y, move X Y,\n"
           "                    release, shot FILE (X and Y fractions of the screen from its lower left)\n"
           "  --bot             the test player plays the mission headless, or the arena for 60 s, and\n"
           "                    prints its report as one JSON line (exit status 0 when it won or lasted,\n"
           "                    3 when it lost)\n"
           "  --seed N          random numbers of the bot's run (0 to 4294967295; default 1)\n";
}

namespace {
// Accepts `text` only when the whole of it is a number within low and high, both included.
// from_chars stops at the first character it cannot use, so "12x" is caught by `end` falling short
// of the text's end; an empty text or a number too big for int is caught by `problem`. `out` keeps
// its old value on failure.
bool ReadWhole(const std::string& text, int low, int high, int& out) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the current option's value and moves `i` past it, so that the
        // loop does not read it as an option. The word is taken whatever it looks like: in
        // `--scene --bot` the path is "--bot". `argument` still refers to the option itself, which
        // the messages rely on.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--bot") {
            line.bot = true;
        } else if (argument == "--seed") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            // Read apart from ReadWhole, whose int cannot hold the upper half of this range. The
            // 32-bit unsigned type sets the limits by itself: from_chars reports 4294967296 as out
            // of range and does not accept a minus sign for an unsigned type.
            std::uint32_t seed = 0;
            const auto [end, problem] = std::from_chars(text->data(), text->data() + text->size(), seed);
            if (problem != std::errc() || end != text->data() + text->size()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + *text + "\"";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--data-dir" || argument == "--screenshot" || argument == "--scene" ||
                   argument == "--input") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            // An empty path would look the same as an option that was not given, so it is refused
            // here.
            if (text->empty()) {
                error = argument + " needs a path";
                return std::nullopt;
            }
            (argument == "--data-dir"     ? line.dataDir
             : argument == "--screenshot" ? line.screenshot
             : argument == "--input"      ? line.input
                                          : line.scene) = *text;
        } else if (argument == "--frames" || argument == "--mission") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            const bool frames = argument == "--frames";
            // Both options share this branch and differ in limits and target field. Frames start
            // at 1 because 0 stands for "not given"; missions may start at 0 because theirs is -1.
            if (!ReadWhole(*text, frames ? 1 : 0, frames ? 1000000 : 49,
                           frames ? line.frames : line.mission)) {
                error =
                    argument +
                    (frames ? " takes a whole number from 1 to 1000000" : " takes a mission from 0 to 49") +
                    ", not \"" + *text + "\"";
                return std::nullopt;
            }
        } else if (argument == "--arena") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!ReadWhole(*text, 0, kArenas - 1, line.arena)) {
                error = "--arena takes an arena from 0 to " + std::to_string(kArenas - 1) + ", not \"" +
                        *text + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if (line.mission >= 0 && line.arena >= 0) {
        error = "--mission and --arena each choose what to play; give one of them";
        return std::nullopt;
    }
    if (!line.screenshot.empty() && line.headless) {
        error = "--screenshot needs the window; it does not go with --headless";
        return std::nullopt;
    }
    // `--headless` beside `--bot` is accepted, since such a run has no window anyway. A frame
    // count is refused because the run ends by the mission's outcome or the arena's time.
    if (line.bot && ((line.mission < 0 && line.arena < 0) || !line.screenshot.empty() || line.frames != 0)) {
        error =
            "--bot plays one mission or arena headless: it needs --mission N or --arena N and takes no "
            "--frames or --screenshot";
        return std::nullopt;
    }
    if (!line.input.empty() && (line.headless || line.bot || line.frames != 0 || !line.screenshot.empty())) {
        error =
            "--input plays its script in the window and takes its own pictures: it goes with no --headless, "
            "--bot, --frames or --screenshot";
        return std::nullopt;
    }
    // With no frame count the window runs until it is closed, so there would be no moment at which
    // to take the picture.
    if (!line.screenshot.empty() && line.frames == 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return line;
}

}  // namespace vantage
