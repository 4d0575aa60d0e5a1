// Scene files already read by this engine, so that a reload builds from the checked definitions.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/data/SceneFile.h"

namespace vantage {

class Engine;

class SceneLibrary : public Subsystem {
public:
    explicit SceneLibrary(Engine& engine) : engine_(engine) {}

    // Reads the file the first time; throws LoadError when it does not check out.
    const SceneDef& Get(const std::filesystem::path& file);
    // The definitions when the file was read already, else empty; and keeping a file read elsewhere.
    std::shared_ptr<const SceneDef> Find(const std::filesystem::path& file) const;
    void Keep(const std::filesystem::path& file, std::shared_ptr<const SceneDef> scene);

private:
    Engine& engine_;
    std::map<std::filesystem::path, std::shared_ptr<const SceneDef>> scenes_;
};

}  // namespace vantage
