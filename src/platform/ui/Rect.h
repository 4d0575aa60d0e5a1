// An axis-aligned rectangle of the user interface: its lower-left corner and its size.
#pragma once

#include <glm/vec2.hpp>

namespace vantage {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Half-open, so that elements that share an edge never both hold a point on it.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vantage
