#include "platform/render/gl/UiBatch.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace vantage {

namespace {
glm::vec2 Lerp(glm::vec2 low, glm::vec2 high, glm::vec2 t) {
    return low + (high - low) * t;
}

// The point of the square -1..1 seen from its centre at `angle`, measured clockwise from straight up.
glm::vec2 OnSquare(float angle) {
    const glm::vec2 direction(std::sin(angle), std::cos(angle));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Texels per screen pixel: the larger, over the two screen axes, of the sums of the texel coordinates'
// rates along it. GL's level of detail comes from the same rates; the sum is at least their length, so a
// triangle this calls unminified is unminified whichever way the driver measures.
float TexelsPerPixel(const glm::vec2 (&p)[3], const glm::vec2 (&t)[3]) {
    const glm::vec2 e1 = p[1] - p[0];
    const glm::vec2 e2 = p[2] - p[0];
    const float det = e1.x * e2.y - e2.x * e1.y;
    if (std::abs(det) < 1e-6f) {
        return -1.0f;  // no area, no pixel
    }
    const glm::vec2 f1 = t[1] - t[0];
    const glm::vec2 f2 = t[2] - t[0];
    const glm::vec2 alongX = (f1 * e2.y - f2 * e1.y) / det;
    const glm::vec2 alongY = (f2 * e1.x - f1 * e2.x) / det;
    return std::max(std::abs(alongX.x) + std::abs(alongX.y), std::abs(alongY.x) + std::abs(alongY.y));
}
}  // namespace

void UiBatch::Clear() {
    vertices_.clear();
    runs_.clear();
    texture_ = 0;
    texels_ = glm::vec2(1.0f);
    transform_ = glm::mat3(1.0f);
}

void UiBatch::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC,
                          const Color& color) {
    const glm::vec2 placed[3] = {glm::vec2(transform_ * glm::vec3(a, 1.0f)),
                                 glm::vec2(transform_ * glm::vec3(b, 1.0f)),
                                 glm::vec2(transform_ * glm::vec3(c, 1.0f))};
    const glm::vec2 texels[3] = {uvA * texels_, uvB * texels_, uvC * texels_};
    // A little over one for the rounding of a triangle drawn texel for pixel; one without area goes along
    // with the run it is in.
    const float rate = TexelsPerPixel(placed, texels);
    const bool sameTexture = !runs_.empty() && runs_.back().texture == texture_;
    const bool minified = rate < 0.0f && sameTexture ? runs_.back().minified : rate > 1.001f;
    if (!sameTexture || runs_.back().minified != minified) {
        runs_.push_back({texture_, static_cast<int>(vertices_.size()), 0, minified});
    }
    Run& run = runs_.back();
    vertices_.push_back({placed[0], uvA, color});
    vertices_.push_back({placed[1], uvB, color});
    vertices_.push_back({placed[2], uvC, color});
    run.count += 3;
}

void UiBatch::AddQuad(const Rect& rect, const UvRect& uv, const Color& color) {
    if (!(rect.size.x > 0.0f && rect.size.y > 0.0f)) {
        return;
    }
    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    AddTriangle(low, {high.x, low.y}, high, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, color);
    AddTriangle(low, high, {low.x, high.y}, {uv.x, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}, color);
}

void UiBatch::AddImage(const Rect& rect, const UvRect& uv, const Color& color, const ImageShape& shape) {
    const ImageType type = shape.type;
    const glm::vec4& border = shape.border;
    if (type == ImageType::Sliced && (border.x + border.z > 0.0f || border.y + border.w > 0.0f)) {
        AddSliced(rect, uv, color, border, shape.uvPerUnit);
        return;
    }
    if (type != ImageType::Filled) {
        AddQuad(rect, uv, color);
        return;
    }
    const float amount = std::isnan(shape.fillAmount) ? 0.0f : std::clamp(shape.fillAmount, 0.0f, 1.0f);
    switch (shape.fill) {
        case FillMethod::Horizontal:
            AddQuad({rect.min, {rect.size.x * amount, rect.size.y}},
                    {uv.x, uv.y, uv.x + (uv.z - uv.x) * amount, uv.w}, color);
            break;
        case FillMethod::Vertical:
            AddQuad({rect.min, {rect.size.x, rect.size.y * amount}},
                    {uv.x, uv.y, uv.z, uv.y + (uv.w - uv.y) * amount}, color);
            break;
        case FillMethod::Radial360:
            AddRadial(rect, uv, color, amount);
            break;
    }
}

void UiBatch::AddSliced(const Rect& rect, const UvRect& uv, const Color& color, const glm::vec4& border,
                        glm::vec2 uvPerUnit) {
    // The corners keep their size; when the rectangle cannot hold both borders of an axis they shrink
    // together, and still show all of their texels.
    glm::vec2 low(border.x, border.y);
    glm::vec2 high(border.z, border.w);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > rect.size[axis] && both > 0.0f) {
            const float shrink = std::max(rect.size[axis], 0.0f) / both;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
    const float us[4] = {uv.x, uv.x + border.x * uvPerUnit.x, uv.z - border.z * uvPerUnit.x, uv.z};
    const float vs[4] = {uv.y, uv.y + border.y * uvPerUnit.y, uv.w - border.w * uvPerUnit.y, uv.w};
    // The slices do not overlap, so their order is free: the middle, stretched and often shown larger than
    // its texels, goes last, where it can start a run without mipmaps.
    auto slice = [&](int row, int column) {
        AddQuad({{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}},
                {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row != 1 || column != 1) {
                slice(row, column);
            }
        }
    }
    slice(1, 1);
}

void UiBatch::AddRadial(const Rect& rect, const UvRect& uv, const Color& color, float fillAmount) {
    // A fan from the centre, clockwise from the top; each eighth of a turn ends on a corner or an edge's
    // middle, so the square's edge is straight between the fan's points.
    const float total = fillAmount * glm::two_pi<float>();
    const float eighth = glm::two_pi<float>() / 8.0f;
    const glm::vec2 centre(0.0f);
    auto place = [&](glm::vec2 square) { return Lerp(rect.min, rect.Max(), square * 0.5f + 0.5f); };
    auto texel = [&](glm::vec2 square) { return Lerp({uv.x, uv.y}, {uv.z, uv.w}, square * 0.5f + 0.5f); };
    for (float start = 0.0f; start < total - 1e-6f; start += eighth) {
        const float end = std::min(start + eighth, total);
        const glm::vec2 a = OnSquare(start);
        const glm::vec2 b = OnSquare(end);
        AddTriangle(place(centre), place(a), place(b), texel(centre), texel(a), texel(b), color);
    }
}

}  // namespace vantage
