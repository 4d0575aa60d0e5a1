// The value types of player input: touch contacts and their phases, keys, and the cursor's lock modes.
#pragma once

#include <glm/vec2.hpp>

namespace vantage {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, which acts as one touch) as seen in the current frame. Positions are screen
// pixels with the origin at the bottom-left corner and y up.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    // Movement since the previous frame; zero in the frame the contact began.
    glm::vec2 delta{0.0f};
};

// The keys the game reads; on phones the system's back button arrives as Escape.
enum class Key { Escape, F11 };
inline constexpr int kKeyCount = 2;

enum class CursorLockMode { None, Locked, Confined };

}  // namespace vantage
