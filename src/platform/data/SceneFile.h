// Scene files: JSON with assets, templates and objects, checked whole before anything of it is built.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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

    // A build-list entry for the file; the file is read and checked once per engine and kept. Its
    // background loads read, check and build the file in bounded pieces.
    static SceneBuild Builder(const std::filesystem::path& file);

    // Refuses text nested deeper than any scene needs, before it is parsed (throws LoadError).
    static void CheckText(std::string_view text, const std::string& fileName);
};

// The check of a parsed scene file in bounded pieces, with the same errors as Parse: each Next checks the
// next piece and defines its assets; a check that fails (Next throws LoadError) or is dropped before it
// finishes leaves the registry as it was.
class SceneFileCheck {
public:
    SceneFileCheck(nlohmann::json file, const std::string& fileName, AssetRegistry& assets);
    ~SceneFileCheck();
    SceneFileCheck(const SceneFileCheck&) = delete;
    SceneFileCheck& operator=(const SceneFileCheck&) = delete;

    // False once the whole file is checked.
    bool Next();
    float Done() const;
    // The definitions, once the check has finished; empty before.
    std::shared_ptr<const SceneDef> Result() const;
    // The parsed file, given up once the check has finished (the definitions keep nothing of it), so that
    // the caller may free it in pieces; null before.
    nlohmann::json TakeFile();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vantage
