// A surface look: colour, and per texture property ("_MainTex") a texture name with its offset and scale.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"

namespace vantage {

class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    struct TextureSlot {
        std::string property;
        std::string texture;  // empty: untextured
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // A property that was never set reads as no texture, offset (0, 0) and scale (1, 1).
    const std::string& GetTexture(std::string_view property = kMainTexture) const;
    void SetTexture(std::string_view property, std::string texture);
    glm::vec2 GetTextureOffset(std::string_view property = kMainTexture) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view property = kMainTexture) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);
    const std::vector<TextureSlot>& Textures() const { return textures_; }

    // {"color": [r, g, b, a], "texture": "water",
    //  "textures": {"_DetailTex": {"texture": "ripples", "offset": [0, 0], "scale": [4, 4]}}}
    // "texture" is the texture of "_MainTex". Texture names are relative content paths.
    static std::unique_ptr<Material> Define(const std::string& name, const nlohmann::json& definition);

private:
    const TextureSlot* FindSlot(std::string_view property) const;
    TextureSlot& Slot(std::string_view property);

    std::string name_;
    Color color_;
    std::vector<TextureSlot> textures_;
};

}  // namespace vantage
