// Sets a component's scene-set field from a scene-file value, as the loader would, for tests without a file.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vantage {
class Component;
}

namespace vantage::test {

// Assets are resolved in the current engine's registry; object references are refused. Throws LoadError
// as the loader would.
void SetField(Component& component, std::string_view field, const nlohmann::json& value);

}  // namespace vantage::test
