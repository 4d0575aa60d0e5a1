/*
 * Refuses, with a LoadError, each request a field codec can make here for a scene object, a
 * component or another asset. The overrides that return a reference need no return statement,
 * because RefuseObject never returns and Assets throws directly.
 */
#include "platform/data/AssetDefinition.h"

namespace vantage {

namespace {
[[noreturn]] void RefuseObject(std::string_view path) {
    throw LoadError("an asset names no scene object (\"" + std::string(path) + "\")");
}
}  // namespace

void AssetFieldParser::CheckObjectPath(std::string_view path) {
    RefuseObject(path);
}

void AssetFieldParser::CheckComponent(std::string_view path, std::string_view, bool (*)(const Component&),
                                      const std::string&) {
    RefuseObject(path);
}

const ComponentType& AssetFieldParser::ComponentTypeAt(std::string_view path, std::string_view) {
    RefuseObject(path);
}

AssetRegistry& AssetFieldParser::Assets() {
    throw LoadError("an asset definition names no other asset");
}

GameObject& AssetFieldParser::ObjectAt(std::string_view path) const {
    RefuseObject(path);
}

}  // namespace vantage
