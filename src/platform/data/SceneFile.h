// Scene files: JSON with assets, templates and objects, checked whole before anything of it is built.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/data/ObjectDef.h"

namespace vantage {

class AssetRegistry;
class Scene;

struct SceneDef {
    std::string name;
    std::vector<ObjectDef> objects;

    // Builds every object into the scene; the caller suspends activation around it.
    void Build(Scene& scene) const;
};

class SceneFile {
public:
    // Checks the text and returns its definitions; the file's assets and templates are defined in the
    // registry. Throws LoadError naming the file, the object path and the field (for text that is not
    // JSON, the line and column); the registry is then left as it was. Read names the file by its path.
    static std::shared_ptr<const SceneDef> Parse(std::string_view text, const std::string& fileName,
                                                 AssetRegistry& assets);
    static std::shared_ptr<const SceneDef> Read(const std::filesystem::path& file, AssetRegistry& assets);

    // A build-list entry for the file; the file is read and checked once per engine and kept.
    static SceneBuild Builder(const std::filesystem::path& file);
};

}  // namespace vantage
