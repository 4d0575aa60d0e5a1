#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/data/DefinitionReader.h"
#include "platform/data/FieldCodec.h"

namespace vantage {

namespace {

// Texture names become file paths under content/ for the drawing backend: relative, no "." or ".." parts.
bool IsSafeTextureName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.' || c == '/';
        if (!plain) {
            return false;
        }
    }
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

std::string ReadTextureName(const DefinitionReader& reader, std::string_view key) {
    const std::string texture = reader.String(key);
    if (!IsSafeTextureName(texture)) {
        reader.Fail(
            std::string(key) + ": \"" + texture +
            "\" is not a texture name (letters, digits, _ - . and / between parts, no . or .. parts)");
    }
    return texture;
}

glm::vec2 ReadVector2(const DefinitionReader& reader, std::string_view key, glm::vec2 fallback) {
    const nlohmann::json* value = reader.Find(key);
    if (value == nullptr) {
        return fallback;
    }
    try {
        const auto n = ParseNumbers(*value, 2, "vector2");
        return {n[0], n[1]};
    } catch (const LoadError& e) {
        reader.Fail(std::string(key) + ": " + e.what());
    }
}

}  // namespace

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    for (const TextureSlot& slot : textures_) {
        if (slot.property == property) {
            return &slot;
        }
    }
    return nullptr;
}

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
    const DefinitionReader reader("material " + name, definition, {"color", "texture", "textures"});
    auto material = std::make_unique<Material>(name);
    if (const nlohmann::json* color = reader.Find("color")) {
        try {
            material->color_ = ParseColor(*color);
        } catch (const LoadError& e) {
            reader.Fail(std::string("color: ") + e.what());
        }
    }
    if (reader.Has("texture")) {
        material->SetTexture(kMainTexture, ReadTextureName(reader, "texture"));
    }
    if (const nlohmann::json* textures = reader.Find("textures")) {
        if (!textures->is_object()) {
            reader.Fail("textures: expected an object of texture properties, got " + JsonTypeName(*textures));
        }
        for (const auto& [property, value] : textures->items()) {
            if (property.empty()) {
                reader.Fail("textures: a texture property needs a name");
            }
            const DefinitionReader slotReader(reader.What() + ": texture " + property, value,
                                              {"texture", "offset", "scale"});
            if (slotReader.Has("texture") && property == kMainTexture && reader.Has("texture")) {
                reader.Fail("the texture of _MainTex is given twice (\"texture\" and \"textures\")");
            }
            TextureSlot& slot = material->Slot(property);
            if (slotReader.Has("texture")) {
                slot.texture = ReadTextureName(slotReader, "texture");
            }
            slot.offset = ReadVector2(slotReader, "offset", slot.offset);
            slot.scale = ReadVector2(slotReader, "scale", slot.scale);
        }
    }
    return material;
}

}  // namespace vantage
