// A fixed input script for the window (the command line's --input): taps on named buttons, finger presses,
// waits and pictures, one step a line, so that a tool can drive the game the same way every run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace vantage {

class Engine;

// One line of the script:
//   wait PATH     frames until the object at PATH is shown (at most kWaitFrames)
//   frames N      N frames pass
//   tap PATH      a finger down on the middle of the shown UI object at PATH, up the frame after
//   press X Y     a finger down at X, Y: fractions of the screen from its lower-left corner
//   move X Y      the finger moves there
//   release       the finger lifts
//   shot FILE     the window's picture is written to FILE as a PNG
//   play PATH     the test player plays the mission in play, through the same finger and stick, until the
//                 object at PATH is shown (at most kWaitFrames)
// Blank lines and lines starting with # are skipped.
struct InputStep {
    enum class Kind { Wait, Frames, Tap, Press, Move, Release, Shot, Play };
    Kind kind = Kind::Frames;
    std::string argument;  // the object's path or the picture's file
    int frames = 0;
    glm::vec2 at{0.0f};
    int line = 0;
};

class InputScript {
public:
    // Every frame of the script lasts this long in game time, however long it takes to draw.
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // A wait gives up after this many frames (a minute of game time).
    static constexpr int kWaitFrames = 3600;

    // Nullopt and a message naming the line in `error` when a line is malformed.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    // Reads and parses the file; the message names it.
    static std::optional<InputScript> Read(const std::filesystem::path& file, std::string& error);

    // How the script's frames are played and its pictures written: the window's runner, or a test's.
    struct Player {
        std::function<void(float)> frame;
        std::function<bool(const std::filesystem::path&)> picture;
    };

    // Plays the steps in order, its finger in place of the engine's input source; false, with a message
    // naming the line, when a wait or play runs out, a tapped object is not shown, play finds no mission in
    // play or a picture cannot be written.
    bool Play(Engine& engine, const Player& player, std::string& error) const;

    const std::vector<InputStep>& Steps() const { return steps_; }

private:
    std::vector<InputStep> steps_;
};

}  // namespace vantage
