/*
 * Builds a sprite from its JSON definition, or throws at the first thing it rejects. The shape of
 * the definition is checked first: an object, known keys, and one source of colour. The values are
 * then parsed inside a try block that adds the sprite's name to load errors.
 */
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/data/ContentPath.h"
#include "platform/data/FieldCodec.h"

namespace vantage {

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

glm::vec4 ParseEdges(const nlohmann::json& value, const char* what) {
    const auto n = ParseNumbers(value, 4, what);
    for (float edge : n) {
        if (edge < 0.0f) {
            throw LoadError(std::string(what) + " values must not be negative");
        }
    }
    return {n[0], n[1], n[2], n[3]};
}
}  // namespace

std::unique_ptr<Sprite> Sprite::Define(const std::string& name, const nlohmann::json& definition) {
    if (!definition.is_object()) {
        FailExpected("sprite definition (an object)", definition);
    }
    for (const auto& [key, value] : definition.items()) {
        // Unknown keys are errors, so a misspelt "colour" is reported instead of being ignored.
        if (key != "texture" && key != "color" && key != "rect" && key != "border") {
            throw LoadError("unknown field " + key + " of sprite " + name);
        }
    }
    const bool hasTexture = definition.contains("texture");
    // Equal flags mean that both keys are present or both are missing, and either case is refused.
    if (hasTexture == definition.contains("color")) {
        throw LoadError("sprite " + name + " needs either a \"texture\" or a \"color\"");
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    try {
        if (hasTexture) {
            const nlohmann::json& texture = definition["texture"];
            if (!texture.is_string()) {
                FailExpected("texture file name", texture);
            }
            sprite->texture = texture.get<std::string>();
            ContentPath::Check(sprite->texture);
            // The comparison is case-sensitive, so "a.PNG" is refused.
            if (!EndsWith(sprite->texture, ".png") && !EndsWith(sprite->texture, ".jpg")) {
                throw LoadError("texture " + sprite->texture + " is not a .png or .jpg file");
            }
            // Presence is checked before the lookup because operator[] on a const JSON object
            // requires the key to exist.
            if (definition.contains("rect")) {
                const glm::vec4 rect = ParseEdges(definition["rect"], "rect");
                // ParseEdges lets zero through, which suits offsets and borders but not the width
                // and height held in z and w.
                if (rect.z <= 0.0f || rect.w <= 0.0f) {
                    throw LoadError("rect needs a width and a height above 0");
                }
                sprite->rect = rect;
            }
        } else {
            // The check above guarantees that "color" is present when "texture" is not.
            sprite->color = ParseColor(definition["color"]);
            if (definition.contains("rect")) {
                throw LoadError("a flat-colour sprite has no texture rect");
            }
        }
        // Both kinds of sprite may have a border.
        if (definition.contains("border")) {
            sprite->border = ParseEdges(definition["border"], "border");
        }
    } catch (const LoadError& e) {
        // Rethrown with the name in front, as in "sprite panel: rect needs a width and a height
        // above 0".
        throw LoadError("sprite " + name + ": " + e.what());
    }
    return sprite;
}

}  // namespace vantage
