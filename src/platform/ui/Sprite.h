// A picture for UI images: part of a texture file from the content folder, or a flat colour.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"

namespace vantage {

struct Sprite {
    std::string name;
    // A .png or .jpg file under the content folder; empty for a flat-colour sprite.
    std::string texture;
    // The flat colour; white for texture sprites.
    Color color;
    // x, y, width, height in texture pixels from the texture's lower-left corner; the whole texture if
    // absent.
    std::optional<glm::vec4> rect;
    // Left, bottom, right, top edges in pixels that sliced images keep unstretched.
    glm::vec4 border{0.0f};

    // {"texture": "ui/boss_3.png", "rect": [x, y, w, h], "border": [l, b, r, t]} or {"color": "#rrggbb"};
    // "rect" and "border" are optional. Throws LoadError when the definition does not fit.
    static std::unique_ptr<Sprite> Define(const std::string& name, const nlohmann::json& definition);
};

}  // namespace vantage
