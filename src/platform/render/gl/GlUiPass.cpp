/*
 * Flattens the canvases' object trees into one list of triangles in screen pixels and draws it
 * with blending. Draw sends each canvas through AddObject, which places an element, adds its
 * images and labels to batch_ and then goes down to the children, so a child paints over its
 * parent and a later sibling over an earlier one. Each run of the batch has one texture and
 * becomes one draw call. The texture cache and content folder are lent through members during that
 * walk, so AddImage, AddText and Font work only inside Draw.
 */
#include "platform/render/gl/GlUiPass.h"

#include <cstddef>
#include <fstream>
#include <iterator>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/ContentPath.h"
#include "platform/data/LoadError.h"
#include "platform/render/gl/GlVertexArrays.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
// Positions arrive in pixels and are mapped to -1..1 with the origin at the bottom left. On a
// screen 1920 wide, x = 480 gives 480 / 1920 * 2 - 1 = -0.5.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texture times colour serves the three cases: pictures are tinted, the white texture gives a
// plain colour, and the font map lends its alpha to the label's colour.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Fainter than this an image or label changes no pixel by more than four steps in 255, which no player
// sees: it is not drawn. The edge zones rest at 0.01 over most of the screen and would cost a full-screen
// blend a frame; a screen at the very start of its fade-in (the menu's first frame) costs nothing, and its
// font and pictures wait for the first frame that shows them.
constexpr float kUiUnseenAlpha = 1.0f / 64.0f;

// Alpha is multiplied as well, so two colours at half opacity give a quarter.
Color Tint(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The element's scale and z rotation about its pivot, in its parent's units.
glm::mat3 LocalMatrix(const Transform& transform, glm::vec2 pivot) {
    const glm::vec3& scale = transform.LocalScale();
    const glm::quat& rotation = transform.LocalRotation();
    // Without scale or turn the pivot cancels out. Exact comparison is enough, as a value slightly
    // off merely takes the longer way to nearly the same matrix.
    if (scale.x == 1.0f && scale.y == 1.0f && rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        return glm::mat3(1.0f);
    }
    const glm::mat3 turn = glm::mat3_cast(rotation);
    glm::mat3 local(1.0f);
    local[0] = glm::vec3(glm::vec2(turn[0]) * scale.x, 0.0f);
    local[1] = glm::vec3(glm::vec2(turn[1]) * scale.y, 0.0f);
    // The shift that keeps the pivot in place. With scale 2, no turn and the pivot at (100, 50) it
    // is (-100, -50), so (100, 50) goes to (200, 100) and back to (100, 50).
    local[2] = glm::vec3(pivot - glm::vec2(local[0]) * pivot.x - glm::vec2(local[1]) * pivot.y, 1.0f);
    return local;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

GlUiPass::GlUiPass(ShaderDialect dialect) : program_(dialect, "ui", kUiVertex, kUiFragment) {
    screenSize_ = program_.Uniform("uScreenSize");
    texture_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The pointers refer to the buffer object rather than its storage, so Draw can enlarge the
    // buffer without setting them again.
    FloatAttribute<UiVertex>(0, 2, offsetof(UiVertex, position));
    FloatAttribute<UiVertex>(1, 2, offsetof(UiVertex, uv));
    FloatAttribute<UiVertex>(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
    // The textures' own wrap and magnification; only the minification differs.
    glGenSamplers(1, &unminified_);
    glSamplerParameteri(unminified_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(unminified_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(unminified_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(unminified_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glyphs_.reserve(256);
}

GlUiPass::~GlUiPass() {
    glDeleteSamplers(1, &unminified_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Bakes the font at the first label that needs it. The flag is set before the attempt, so a
// failure is logged once and later calls return null straight away.
const FontAtlas* GlUiPass::Font() {
    if (fontTried_) {
        return font_.get();
    }
    fontTried_ = true;
    std::string error;
    try {
        const std::filesystem::path path = ContentPath::Resolve(*contentFolder_, kFontFile);
        font_ = FontAtlas::Bake(ReadFile(path));
        // Set in advance, and used only if Bake returned nothing.
        error = "not a font the reader understands, or missing";
    } catch (const LoadError& refused) {
        error = refused.what();
    }
    if (!font_) {
        Log::Warning(std::string("font ") + kFontFile + ": " + error + "; labels are not drawn");
        return nullptr;
    }
    ImagePixels map{font_->Width(), font_->Height(), {}};
    // All bytes start at 255 and the coverage then replaces each alpha, leaving white texels with
    // the glyphs' shapes in alpha. Coverage byte 2, for example, goes to index 11.
    map.rgba.resize(font_->Coverage().size() * 4, 255);
    for (std::size_t i = 0; i < font_->Coverage().size(); ++i) {
        map.rgba[i * 4 + 3] = font_->Coverage()[i];
    }
    // The prefix keeps this entry apart from picture names, which share the cache's map.
    fontTexture_ = textures_->Upload("font:" + std::string(kFontFile), map, true).id;
    fontTexels_ = {static_cast<float>(map.width), static_cast<float>(map.height)};
    return font_.get();
}

// Canvases are painted in the order given, later ones on top. The result is the number of draw
// calls, 0 when nothing is visible.
int GlUiPass::Draw(const std::vector<Canvas*>& canvases, glm::vec2 screenSize, GlTextureCache& textures,
                   const std::filesystem::path& contentFolder, DrawTally& tally) {
    textures_ = &textures;
    contentFolder_ = &contentFolder;
    batch_.Clear();
    for (const Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor();
        // Takes canvas units to pixels: at a scale of 1.5 the point (100, 40) becomes (150, 60).
        const glm::mat3 toScreen(glm::vec3(scale, 0.0f, 0.0f), glm::vec3(0.0f, scale, 0.0f),
                                 glm::vec3(0.0f, 0.0f, 1.0f));
        AddObject(canvas->GetGameObject(), canvas->CanvasRect(), toScreen, true);
    }
    // Both point at this call's arguments and must not outlive it.
    textures_ = nullptr;
    contentFolder_ = nullptr;
    const std::vector<UiVertex>& vertices = batch_.Vertices();
    if (vertices.empty()) {
        return 0;
    }
    program_.Use();
    glUniform2f(screenSize_, screenSize.x, screenSize.y);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex));
    // The buffer only grows; each frame overwrites the part it uses.
    if (bytes > bufferBytes_) {
        // Doubling leaves room to grow, so an interface that gains a few vertices a frame does not
        // reallocate each time.
        bufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, bufferBytes_, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    // The order of drawing alone decides what covers what. Culling is off because a negative scale
    // reverses a quad's winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Runs must be drawn in their order, as blending depends on what is already beneath.
    for (const UiBatch::Run& run : batch_.Runs()) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // A bound sampler overrides the texture's own filters, and 0 brings those back. A run that
        // is not minified thus reads the full-size level without blending in smaller ones.
        glBindSampler(0, run.minified ? 0 : unminified_);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        tally.Add(run.count / 3);
    }
    // Otherwise the override would also apply to textures that later passes bind to this unit.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    return static_cast<int>(batch_.Runs().size());
}

// Goes through the components twice: first to settle the element's rectangle and matrix, then to
// draw with them, so a graphic may stand before the RectTransform in the list. A canvas keeps the
// rectangle and matrix Draw passed in.
void GlUiPass::AddObject(const GameObject& object, const Rect& parent, const glm::mat3& parentMatrix,
                         bool isCanvas) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    Rect rect = parent;
    glm::mat3 matrix = parentMatrix;
    for (int i = 1; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // A canvas further down is drawn on its own, in its place in the canvas order.
        if (!isCanvas && dynamic_cast<const Canvas*>(&component) != nullptr) {
            return;
        }
        if (const auto* own = dynamic_cast<const RectTransform*>(&component); own != nullptr && !isCanvas) {
            rect = own->PlaceIn(parent);
            // The pivot is a fraction of the rectangle: at (100, 100) with size 200 x 50, a pivot
            // of (0.5, 0.5) is the point (200, 125). The local matrix stands on the right so that
            // it applies before the parent's.
            matrix = parentMatrix * LocalMatrix(object.GetTransform(), rect.min + rect.size * own->Pivot());
        }
    }
    batch_.SetTransform(matrix);
    for (int i = 1; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // This skips the one component; the object's children are still drawn.
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            AddImage(*image, rect);
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            AddText(*text, rect);
        }
    }
    const Transform& transform = object.GetTransform();
    // Children are placed in this element's rectangle and inherit its matrix, so scaling or
    // turning a parent carries its whole subtree.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        AddObject(transform.GetChild(i).GetGameObject(), rect, matrix, false);
    }
}

void GlUiPass::AddImage(const Image& image, const Rect& rect) {
    const Sprite* sprite = image.GetSprite().Get();
    const Color color = sprite != nullptr ? Tint(image.GetColor(), sprite->color) : image.GetColor();
    if (color.a < kUiUnseenAlpha) {
        return;
    }
    const GlTexture* texture = &textures_->White();
    UiBatch::UvRect uv = UiBatch::kWholeTexture;
    UiBatch::ImageShape shape{image.GetImageType(), image.GetFillMethod(), image.FillAmount(),
                              glm::vec4(0.0f), glm::vec2(0.0f)};
    if (sprite != nullptr) {
        if (!sprite->texture.empty()) {
            texture = &textures_->Find(sprite->texture, *contentFolder_);
        }
        const glm::vec2 size(static_cast<float>(texture->width), static_cast<float>(texture->height));
        // A sprite that names no texture still has the white one here, where a cut-out given in
        // texels has no meaning.
        if (sprite->rect && texture != &textures_->White()) {
            // The cut-out is x, y, width and height in texels. On a 256 x 128 texture, (64, 32,
            // 128, 64) becomes 0.25, 0.25 to 0.75, 0.75.
            const glm::vec4& r = *sprite->rect;
            uv = {r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y};
        }
        shape.border = sprite->border;
        shape.uvPerUnit = 1.0f / size;
    }
    batch_.SetTexture(texture->id, {static_cast<float>(texture->width), static_cast<float>(texture->height)});
    batch_.AddImage(rect, uv, color, shape);
}

void GlUiPass::AddText(const Text& text, const Rect& rect) {
    const Color& color = text.GetColor();
    if (color.a < kUiUnseenAlpha || text.GetText().empty()) {
        return;
    }
    // Asked for after the tests above, so invisible or empty labels do not cause the font to be
    // baked.
    const FontAtlas* font = Font();
    if (font == nullptr) {
        return;
    }
    // glyphs_ is a member so that its storage serves one label after another.
    TextLayout::Lay(*font, text.GetText(), static_cast<float>(text.FontSize()), text.Alignment(), rect,
                    glyphs_);
    batch_.SetTexture(fontTexture_, fontTexels_);
    // The quads are in the element's own units; the matrix AddObject gave the batch takes them to
    // pixels.
    for (const TextLayout::Quad& glyph : glyphs_) {
        batch_.AddQuad(glyph.rect, {glyph.uvMin.x, glyph.uvMin.y, glyph.uvMax.x, glyph.uvMax.y}, color);
    }
}

}  // namespace vantage
