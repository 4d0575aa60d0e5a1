// What a frame's passes sent to GL: draw calls and triangles, summed over the passes.
#pragma once

#include <cstdint>

namespace vantage {

struct DrawTally {
    int calls = 0;
    std::int64_t triangles = 0;

    void Add(std::int64_t drawnTriangles) {
        ++calls;
        triangles += drawnTriangles;
    }
};

}  // namespace vantage
