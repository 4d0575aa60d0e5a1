// Draws the UI canvases over the scene: images (sprites, flat colours, nine-sliced and filled) and text
// labels, canvas by canvas from the bottom up, each in hierarchy order.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>

#include "platform/render/gl/DrawTally.h"
#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/TextLayout.h"
#include "platform/render/gl/UiBatch.h"

namespace vantage {

class Canvas;
class GameObject;
class Image;
class Text;

// Sliders and buttons are drawn through the images and labels under them. An element's own scale and
// rotation (about the z axis) apply about its pivot to it and everything below it; presses do not see
// them, as the UI routes presses by layout rectangles.
class GlUiPass {
public:
    static constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";

    explicit GlUiPass(ShaderDialect dialect);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // `canvases` bottom first. Returns the number of draw calls.
    int Draw(const std::vector<Canvas*>& canvases, glm::vec2 screenSize, GlTextureCache& textures,
             const std::filesystem::path& contentFolder, DrawTally& tally);

private:
    void AddObject(const GameObject& object, const Rect& parent, const glm::mat3& parentMatrix,
                   bool isCanvas);
    void AddImage(const Image& image, const Rect& rect);
    void AddText(const Text& text, const Rect& rect);
    const FontAtlas* Font();

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    // Level 0 alone, for the runs that show no texture smaller than its texels: the mipmaps would give
    // the same pixels, and a software driver spends a third of the UI's time choosing among them.
    GLuint unminified_ = 0;
    GLsizeiptr bufferBytes_ = 0;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    UiBatch batch_;
    std::vector<TextLayout::Quad> glyphs_;
    std::unique_ptr<FontAtlas> font_;
    GLuint fontTexture_ = 0;
    glm::vec2 fontTexels_{1.0f};
    bool fontTried_ = false;
    // Set for the length of one Draw.
    GlTextureCache* textures_ = nullptr;
    const std::filesystem::path* contentFolder_ = nullptr;
};

}  // namespace vantage
