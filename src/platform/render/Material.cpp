/*
 * Builds a material from its JSON definition and keeps its textures, each with an offset and
 * scale, in a list searched by property name. Define reads the definition into plain structs,
 * checks the texture names, then fills the slots. Getters leave the list unchanged and fall back
 * to defaults for an unknown property, while setters create the slot they need.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/data/AssetDefinition.h"

namespace vantage {

namespace {

// Texture names become file paths under content/ for the drawing backend: relative, no "." or ".." parts.
bool IsSafeTextureName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    // An explicit ASCII list, so backslashes, colons, spaces and the bytes of non-ASCII characters
    // are refused.
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.' || c == '/';
        if (!plain) {
            return false;
        }
    }
    // Checks each part between slashes. For "a/b" the parts are "a" and "b", and start then
    // becomes 4, past the size of 3, which ends the loop. "a//b" fails on its empty middle part.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// A texture name as a definition gives it; `field` names where it stands, for the fault.
std::string CheckedTextureName(const std::string& texture, const std::string& field) {
    if (!IsSafeTextureName(texture)) {
        throw LoadError(
            field + ": \"" + texture +
            "\" is not a texture name (letters, digits, _ - . and / between parts, no . or .. parts)");
    }
    return texture;
}

// One texture property of a material's definition.
struct MaterialSlotDefinition {
    static constexpr const char* kKind = "texture property";
    // Optional, so that a missing texture can be told from an empty name, which is refused.
    std::optional<std::string> texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    VANTAGE_FIELDS(texture, offset, scale);
};

// A material's definition: a colour, the main texture, and more texture properties by name.
struct MaterialDefinition {
    static constexpr const char* kKind = "material";
    std::optional<Color> color;
    std::optional<std::string> texture;
    std::map<std::string, MaterialSlotDefinition> textures;
    VANTAGE_FIELDS(color, texture, textures);
};

}  // namespace

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    for (const TextureSlot& slot : textures_) {
        if (slot.property == property) {
            return &slot;
        }
    }
    return nullptr;
}

// Finds the property's slot or appends one with no texture, offset 0 and scale 1. Use the returned
// reference before the next call, since adding a slot can move the others.
Material::TextureSlot& Material::Slot(std::string_view property) {
    for (TextureSlot& slot : textures_) {
        if (slot.property == property) {
            return slot;
        }
    }
    textures_.push_back({std::string(property), {}, glm::vec2(0.0f), glm::vec2(1.0f)});
    return textures_.back();
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const TextureSlot* slot = FindSlot(property);
    return slot == nullptr ? kNone : slot->texture;
}

void Material::SetTexture(std::string_view property, std::string texture) {
    Slot(property).texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot == nullptr ? glm::vec2(0.0f) : slot->offset;
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    Slot(property).offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot == nullptr ? glm::vec2(1.0f) : slot->scale;
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    Slot(property).scale = scale;
}

std::unique_ptr<Material> Material::Define(const std::string& name, const nlohmann::json& definition) {
    const std::string what = "material " + name;
    // Stays outside the try block because it is already given the material's name; the catch below
    // adds that name to faults found here.
    const auto read = ReadAssetDefinition<MaterialDefinition>(what, definition);
    auto material = std::make_unique<Material>(name);
    try {
        if (read.color) {
            material->color_ = *read.color;
        }
        // Must come before the loop, so that a _MainTex entry there can add an offset and scale to
        // this texture.
        if (read.texture) {
            material->SetTexture(kMainTexture, CheckedTextureName(*read.texture, "texture"));
        }
        for (const auto& [property, given] : read.textures) {
            if (given.texture && property == kMainTexture && read.texture) {
                throw LoadError("the texture of _MainTex is given twice (\"texture\" and \"textures\")");
            }
            TextureSlot& slot = material->Slot(property);
            if (given.texture) {
                slot.texture = CheckedTextureName(*given.texture, "textures: " + property + ": texture");
            }
            // Written even when the definition leaves them out, which gives offset 0 and scale 1.
            slot.offset = given.offset;
            slot.scale = given.scale;
        }
    } catch (const LoadError& e) {
        throw LoadError(what + ": " + e.what());
    }
    return material;
}

}  // namespace vantage
