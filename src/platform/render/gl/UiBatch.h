// The triangles of one frame's UI, in screen pixels, grouped into runs that share a texture: what the UI
// pass hands to GL in a few draws. A run also keeps together the triangles that show the texture smaller
// than its texels, or those that do not: only the first need the mipmaps.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

namespace vantage {

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left
    glm::vec2 uv;
    Color color;
};

// Elements are given in canvas units and placed through the current transform (canvas units to pixels,
// with the element's own scale and rotation about its pivot). Vectors are reused from frame to frame.
class UiBatch {
public:
    struct Run {
        std::uint32_t texture = 0;
        int first = 0;
        int count = 0;
        // More than one texel per pixel along some screen axis, in every triangle of the run.
        bool minified = false;
    };
    // Part of a texture, v up: (uMin, vMin, uMax, vMax).
    using UvRect = glm::vec4;
    static constexpr UvRect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

    void Clear();
    // The texture of the triangles that follow and its size in texels.
    void SetTexture(std::uint32_t texture, glm::vec2 texels) {
        texture_ = texture;
        texels_ = texels;
    }
    void SetTransform(const glm::mat3& canvasToScreen) { transform_ = canvasToScreen; }

    void AddQuad(const Rect& rect, const UvRect& uv, const Color& color);
    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC,
                     const Color& color);
    // How an image covers its rectangle.
    struct ImageShape {
        ImageType type = ImageType::Simple;
        FillMethod fill = FillMethod::Horizontal;
        float fillAmount = 1.0f;
        // Sliced: left, bottom, right, top edges kept unstretched, in canvas units, one unit per texel.
        glm::vec4 border{0.0f};
        glm::vec2 uvPerUnit{0.0f};
    };
    // An image as its shape asks: whole, nine-sliced, or filled (from the left, from the bottom, or
    // clockwise from the top) to its fill amount.
    void AddImage(const Rect& rect, const UvRect& uv, const Color& color, const ImageShape& shape);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    void AddSliced(const Rect& rect, const UvRect& uv, const Color& color, const glm::vec4& border,
                   glm::vec2 uvPerUnit);
    void AddRadial(const Rect& rect, const UvRect& uv, const Color& color, float fillAmount);

    std::vector<UiVertex> vertices_;
    std::vector<Run> runs_;
    std::uint32_t texture_ = 0;
    glm::vec2 texels_{1.0f};
    glm::mat3 transform_{1.0f};
};

}  // namespace vantage
