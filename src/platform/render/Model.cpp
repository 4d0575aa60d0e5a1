/*
 * Resolves joint and clip names to indices and loads a model from its definition. Define checks
 * the definition, passes the file reference to ContentPath and reads the resulting path with
 * GltfReader.
 */
#include "platform/render/Model.h"

#include <nlohmann/json.hpp>

#include "platform/data/ContentPath.h"
#include "platform/data/LoadError.h"
#include "platform/render/GltfReader.h"

namespace vantage {

// A linear search; the first of several equal names wins.
int Model::FindJoint(std::string_view jointName) const {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == jointName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Model::FindClip(std::string_view clipName) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clipName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::unique_ptr<Model> Model::Define(const std::string& name, const nlohmann::json& definition,
                                     const std::filesystem::path& contentFolder) {
    try {
        // Exactly one key is allowed, so an extra or misspelt field fails instead of being
        // ignored.
        if (!definition.is_object() || definition.size() != 1 || !definition.contains("file")) {
            throw LoadError("expected {\"file\": \"models/name.glb\"}");
        }
        return ContentPath::ReadFile(
            definition.at("file"), contentFolder,
            [&](const std::filesystem::path& path) { return GltfReader::Read(name, path); });
    } catch (const LoadError& error) {
        throw LoadError("model \"" + name + "\": " + error.what());
    }
}

}  // namespace vantage
